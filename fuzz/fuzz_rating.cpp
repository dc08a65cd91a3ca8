/*
 * Fuzzes the rating engine: each input becomes a set of CPU settings, is rated through a fresh
 * SettingsModel, and the outcome is checked. LLVMFuzzerTestOneInput splits the bytes into an
 * Input, and checkRun runs it once per locale. settingsFor builds the settings, with fieldFrom
 * turning texts into numbers when asked. After the run, sameValue checks that only interface
 * changed, and the result must be either a consistent BAD+ or a valid rating whose number, clock,
 * interface and summary agree. Any broken rule goes to fail, which aborts so the fuzzer keeps the
 * input.
 */
#include "settingsmodel.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

// Input: byte 0 picks the core type, byte 1 holds the option bits below, and the rest is the
// FSB text, a '\n', then the multiplier text. Every input is rated under both locales.

using namespace Qt::StringLiterals;

namespace {

// Worked example: options 0x46 gives family 2.0 (0x46 & 0x03 = 2), L2 256 ((0x04) >> 2 = 1 picks
// index 1), and FSB read as a number; multiplier and fmopen bits are clear.
enum OptionBit : uint8_t {
    FamilyBits = 0x03, // empty, 0, 1 or 2
    L2Bits = 0x0c,     // 64, 256, 512 or 1024
    FmopenOne = 0x10,
    FmopenZero = 0x20, // when FmopenOne is clear; neither leaves it empty
    FsbAsNumber = 0x40,
    MultiAsNumber = 0x80,
};

// The engine writes `interface` only after a valid run, so a text it never writes shows that.
const QString UntouchedInterface = u"untouched interface"_s;

struct Input
{
    QString fsbText, multiText;
    uint8_t coreByte = 0, options = 0;
};

// The locale is named "point" only when the decimal separator is '.', and "comma" for any other
// separator.
[[noreturn]] void fail(const Input &input, const NumberFormat &format, const QString &why)
{
    std::fprintf(stderr,
                 "fuzz_rating: %s\n  core byte %u, options 0x%02x, %s locale\n"
                 "  cpufsb: \"%s\"\n  multi: \"%s\"\n",
                 qPrintable(why), input.coreByte, input.options,
                 format.decimal == u'.' ? "point" : "comma", qPrintable(input.fsbText),
                 qPrintable(input.multiText));
    std::abort();
}

// A text field, or the number it spells when the option asks for one and it spells one.
SettingValue fieldFrom(const QString &text, bool asNumber, const NumberFormat &format)
{
    // When the text does not read as a number, the field stays text, so the same option bit still
    // fuzzes non-numeric settings.
    if (asNumber) {
        if (const std::optional<double> number = SettingValue::readNumber(text, format))
            return *number;
    }
    return text;
}

CpuSettings settingsFor(const Input &input, const NumberFormat &format)
{
    static const std::array<SettingValue, 4> Families = {SettingValue(), 0.0, 1.0, 2.0};
    static const std::array<double, 4> L2Sizes = {64, 256, 512, 1024};

    CpuSettings settings;
    // Maps any byte onto 1 to 4; for example, byte 6 gives 1 + 2 = 3.
    settings.cputype = static_cast<CoreType>(1 + input.coreByte % 4);
    settings.multi = fieldFrom(input.multiText, input.options & MultiAsNumber, format);
    settings.cpufsb = fieldFrom(input.fsbText, input.options & FsbAsNumber, format);
    settings.l2 = L2Sizes[(input.options & L2Bits) >> 2];
    // This marker is the only value checkRun expects after an invalid run, so any engine write to
    // interface is caught.
    settings.interface = UntouchedInterface;
    settings.amd64 = Families[input.options & FamilyBits];
    settings.chosenspeed = u"2000"_s;
    // With neither fmopen bit set, fmopen keeps whatever CpuSettings starts with.
    if (input.options & FmopenOne)
        settings.fmopen = 1.0;
    else if (input.options & FmopenZero)
        settings.fmopen = 0.0;
    return settings;
}

bool sameValue(const SettingValue &a, const SettingValue &b, const NumberFormat &format)
{
    // Values of different kinds never match; numbers compare as numbers and texts by their form
    // under the given locale.
    if (a.kind() != b.kind())
        return false;
    if (a.isNumber())
        return a.toNumber(format) == b.toNumber(format);
    return a.toText(format) == b.toText(format);
}

// The whole rating of a valid run: a multiple of 100 from 100 to 30000, digits only.
bool isRatingNumber(QStringView digits)
{
    // For example, "0300" fails on the leading zero, "12345" is not a multiple of 100, and "30100"
    // is over the range.
    if (digits.isEmpty() || digits.size() > 5 || digits.front() == u'0')
        return false;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const int rating = digits.toInt();
    return rating >= 100 && rating <= 30000 && rating % 100 == 0;
}

void checkRun(const Input &input, const NumberFormat &format)
{
    const CpuSettings before = settingsFor(input, format);
    SettingsModel model(format);
    // The whole settings value is replaced before UpdateRating, so the engine sees exactly what
    // settingsFor built.
    model.write([&before](CpuSettings &s) { s = before; });
    model.UpdateRating();
    const CpuSettings &settings = model.settings();
    const Rating &result = model.rating();

    if (result.pointSize != 48)
        fail(input, format, u"the rating label was not set to 48 points"_s);

    // interface is left out because a valid run is expected to write the socket into it.
    const bool kept = settings.cputype == before.cputype &&
                      sameValue(settings.multi, before.multi, format) &&
                      sameValue(settings.cpufsb, before.cpufsb, format) &&
                      sameValue(settings.l2, before.l2, format) &&
                      sameValue(settings.amd64, before.amd64, format) &&
                      sameValue(settings.chosenspeed, before.chosenspeed, format) &&
                      sameValue(settings.fmopen, before.fmopen, format);
    if (!kept)
        fail(input, format, u"a settings field other than interface was written"_s);

    const QString &rating = result.text;
    const QString summary = result.summaryText();
    if (rating == u"BAD+"_s) {
        if (result.valid || result.number != 0)
            fail(input, format, u"BAD+ counted as valid"_s);
        if (result.clock != u"Invalid CPU settings!"_s)
            fail(input, format, u"BAD+ with the clock text \""_s + result.clock + u'"');
        if (summary != u" "_s)
            fail(input, format, u"BAD+ with the summary \""_s + summary + u'"');
        if (!sameValue(settings.interface, before.interface, format))
            fail(input, format, u"an invalid run wrote interface"_s);
        return;
    }
    // A valid run must print its number followed by "+", e.g. number 2400 and text "2400+".
    if (!result.valid || QString::number(result.number) + u'+' != rating)
        fail(input, format, u"the rating number does not match \""_s + rating + u'"');

    if (!rating.endsWith(u'+') || !isRatingNumber(QStringView(rating).chopped(1)))
        fail(input, format, u"bad rating text \""_s + rating + u'"');
    if (!result.clock.endsWith(u"MHz"_s))
        fail(input, format, u"bad clock text \""_s + result.clock + u'"');

    // amd64 equal to 1 means Athlon64 on Socket 754; 2 means Duron; any other value, the empty one
    // included, means AthlonXP; every non-1 value gives Socket A.
    const bool athlon64 = settings.amd64.equals(1, format);
    const bool duron = settings.amd64.equals(2, format);
    const QString socket = athlon64 ? u"Socket 754"_s : u"Socket A"_s;
    const QString family = athlon64 ? u"Athlon64"_s : duron ? u"Duron"_s : u"AthlonXP"_s;
    if (settings.interface.toText(format) != socket)
        fail(input, format, u"interface is \""_s + settings.interface.toText(format) + u'"');
    // Only the start and the end of the summary are checked, because the clock and bus figures
    // between them vary.
    const QString summaryStart =
        u"AMD "_s + family + u' ' + rating + u", "_s + settings.l2.toText(format) + u"KB L2, "_s;
    const QString summaryEnd = u"MHz bus, "_s + socket + u" interface"_s;
    if (!summary.startsWith(summaryStart) || !summary.endsWith(summaryEnd))
        fail(input, format, u"bad summary \""_s + summary + u'"');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // Input shorter than two bytes was returned above; without a '\n' all remaining text is the
    // FSB and the multiplier is empty.
    const QByteArrayView texts(data + 2, static_cast<qsizetype>(size - 2));
    const qsizetype split = texts.indexOf('\n');

    Input input;
    input.coreByte = data[0];
    input.options = data[1];
    input.fsbText = QString::fromUtf8(split < 0 ? texts : texts.first(split));
    input.multiText = QString::fromUtf8(split < 0 ? QByteArrayView() : texts.sliced(split + 1));

    // The same bytes are rated under both locales, so a text such as "2,5" can be a number under
    // one and text under the other.
    for (const NumberFormat &format : {NumberFormat::point(), NumberFormat::comma()})
        checkRun(input, format);
    return 0;
}
