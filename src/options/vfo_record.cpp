/*
 * Converts between a VFO's two memory-image rows and the texts and list items its frame shows. The
 * frequency is one digit per byte, the band is read from byte 0, the offset uses bytes 8..13, and
 * the parameter row holds two tone words and eight index bytes. The store functions write into an
 * image (Edata by default). The Shown and Text functions read it back, giving a VfoShown text for
 * bytes that no choice writes. A typed frequency is checked and normalised before it is stored,
 * because the store accepts only that form.
 */
#include "options/vfo_record.h"

#include "core/freq_codec.h"
#include "core/numbers.h"
#include "core/painting.h"
#include "core/tone_list.h"
#include "options/opt_settings.h"

#include <iterator>

namespace {

constexpr int kVhfMarker = 1;       // byte 0 of a VHF frequency
// A frequency is handled as an integer count of 10 Hz steps: 145.0125 MHz is 14501250 units.
constexpr int kFreqUnits = 100000;  // 10 Hz steps in a MHz
constexpr int kKhzUnits = 100;      // 10 Hz steps in a kHz
constexpr int kKhzInMhz = 1000;
constexpr int kOffsetStepKhz = 50;
constexpr int kOffsetBytes = 6;
constexpr int kPoint = '.';
// The value of a byte that holds nothing.
constexpr int kNoByte = 0xFF;
constexpr int kBackspace = 8;
constexpr int kSignalCodes = 15;
// The fraction that VfoFreq_Check and VfoBand_FreqText append to a whole MHz that replaces a
// refused frequency.
const QString kLowEnd = QStringLiteral(".02500");
const QString kHighEnd = QStringLiteral(".62500");
const QString kRangeTop = QStringLiteral(".9950");
const BiText kToneOff{QStringLiteral("关"), QStringLiteral("OFF")};

// Any character that is not a digit reads as 0, so a malformed offset item stores zeros in its
// place.
int DigitValue(QChar ch)
{
    return IsDigitChar(ch) ? ch.unicode() - u'0' : 0;
}

QString WholeMhz(double mhz)
{
    // Example: 144.9 becomes "144".
    return ShortestText(IntFloor(mhz));
}

// The last two digits of a normalised frequency: the 10 Hz steps cut down
// to 250 Hz.
QString QuarterKhz(long long tens)
{
    // tens is units % 100, so it runs from 0 to 99. Example: 37 (370 Hz) gives "25", since 25 <=
    // 37 < 50.
    if (tens < 25)
        return QStringLiteral("00");
    if (tens < 50)
        return QStringLiteral("25");
    if (tens < 75)
        return QStringLiteral("50");
    return QStringLiteral("75");
}

// An offset as the offset list writes it: "10.650MHZ" for 10650 kHz.
QString OffsetText(int khz)
{
    // A width of 2 is only a minimum: 100000 kHz gives "100.000MHZ".
    return QStringLiteral("%1.%2MHZ")
        .arg(khz / kKhzInMhz, 2, 10, QLatin1Char('0'))
        .arg(khz % kKhzInMhz, 3, 10, QLatin1Char('0'));
}

}  // namespace

VfoRecord VfoA()
{
    return {kVfoFreqRowA, kVfoParamRowA, Band::Vhf};
}

VfoRecord VfoB()
{
    return {kVfoFreqRowB, kVfoParamRowB, Band::Uhf};
}

// ---- Frequency ----------------------------------------------------------

bool VfoFreq_KeyAccepted(int key, const QString& text)
{
    // Trimmed text is used for the point and length tests, so outer blanks do not count here,
    // while VfoFreq_TooLong does count them.
    const QString t = TrimBlanks(text);
    if (key == kPoint)
        return !t.isEmpty();
    if (key == kBackspace)
        return true;
    return key >= '0' && key <= '9' && t.size() <= kVfoFreqDigits;
}

bool VfoFreq_TooLong(const QString& text)
{
    return text.size() > kVfoFreqTextMax;
}

double VfoFreqValue(const QString& text)
{
    // Example: "145.0125x9" reads as 145.0125, and "1.2.3" reads as 1.2, because the second point
    // ends the scan.
    QString number;
    bool seenPoint = false;
    for (QChar ch : text) {
        if (IsDigitChar(ch)) {
            number += ch;
        } else if (ch == QLatin1Char('.') && !seenPoint) {
            number += ch;
            seenPoint = true;
        } else {
            break;
        }
    }
    return NumericValue(number);
}

VfoFreqChecked VfoFreq_Check(const QString& text, double lo, double hi)
{
    VfoFreqChecked checked{text, false};
    const double f = VfoFreqValue(text);
    // Example with lo 136 and hi 174: 180 becomes "173.62500". Using hi - 1 keeps the replacement
    // below hi, and exactly 136 or 174 passes.
    if (f < lo) {
        checked = {WholeMhz(lo) + kLowEnd, true};
    } else if (f > hi) {
        checked = {WholeMhz(hi - 1) + kHighEnd, true};
    }
    // The value is read again from checked.text, so a replacement text is normalised too. Example:
    // "145.0137" gives 14501370 units, which becomes "145", "013" and "50", so "145.01350".
    const auto units = static_cast<long long>(RoundHalfEven(VfoFreqValue(checked.text) * kFreqUnits));
    checked.text = QString::number(units / kFreqUnits) + QLatin1Char('.')
                   + QStringLiteral("%1").arg(units / kKhzUnits % kKhzInMhz, 3, 10, QLatin1Char('0'))
                   + QuarterKhz(units % kKhzUnits);
    return checked;
}

bool VfoFreq_Store(const VfoRecord& vfo, const QString& normalised, MemoryImage& image)
{
    const std::optional<std::array<int, 8>> digits = DigitsOfFreqText(normalised);
    if (!digits)
        return false;
    // Only bytes 0..7 are written, so the offset bytes 8..13 of the same row are left alone.
    for (int b = 0; b < kVfoFreqDigits; ++b)
        image(vfo.freqRow, b) = static_cast<std::int16_t>((*digits)[static_cast<std::size_t>(b)]);
    return true;
}

int VfoBandItem(const VfoRecord& vfo, const MemoryImage& image)
{
    // Only exactly 1 counts as VHF; 0, 0xFF and every other value give UHF.
    return image(vfo.freqRow, 0) == kVhfMarker ? kVfoBandVhf : kVfoBandUhf;
}

QString VfoFreq_Text(const VfoRecord& vfo, const MemoryImage& image)
{
    std::array<int, kVfoFreqDigits> digits{};
    bool allDigits = true;
    bool erased = true;
    for (int b = 0; b < kVfoFreqDigits; ++b) {
        const int value = image(vfo.freqRow, b);
        digits[static_cast<std::size_t>(b)] = value;
        allDigits = allDigits && value >= 0 && value <= 9;
        erased = erased && value == kNoByte;
    }
    // Only a row that is all digits, or all 0xFF, takes the digit-by-digit path below; any other
    // mix, negative values included, takes this weighted path.
    if (!allDigits && !erased) {
        // Leaving out a byte above 9 would show another frequency's digits.
        const long long units = DigitBytesUnits(digits);
        // The part after the point is padded to five digits: 150 MHz and 2500 units print as
        // "150.02500".
        return QString::number(units / kFreqUnits) + QLatin1Char(kPoint)
               + QString::number(units % kFreqUnits).rightJustified(kVfoFreqDigits - kVfoPointAfter, QLatin1Char('0'));
    }
    QString text;
    for (int b = 0; b < kVfoFreqDigits; ++b) {
        if (b == kVfoPointAfter)
            text += QLatin1Char(kPoint);
        const int value = digits[static_cast<std::size_t>(b)];
        // Because of the test above, this skips bytes only in an all-0xFF row, which then shows
        // just ".".
        if (value >= 0 && value <= 9)
            text += QString::number(value);
    }
    return text;
}

// ---- Band ---------------------------------------------------------------

VfoLimits VfoWorkingLimits(const VfoRecord& vfo, const BandLimits& radio)
{
    return RangeOf(radio, vfo.pair);
}

VfoLimits VfoBandLimits(int bandItem, const BandLimits& checked)
{
    // Any item other than kVfoBandVhf picks the UHF limits.
    return RangeOf(checked, bandItem == kVfoBandVhf ? Band::Vhf : Band::Uhf);
}

QString VfoBand_FreqText(const QString& text, VfoLimits limits)
{
    // Example with limits 400 and 470: "145.01250" becomes "400.02500". Since hi is excluded,
    // "470.00000" also becomes "400.02500".
    const double m = IntFloor(VfoFreqValue(text));
    if (limits.lo <= m && m < limits.hi)
        return text;
    return WholeMhz(limits.lo) + kLowEnd;
}

QString VfoRangeText(VfoLimits limits)
{
    return ShortestText(limits.lo) + QStringLiteral(" - ") + ShortestText(limits.hi) + kRangeTop;
}

// ---- Offset -------------------------------------------------------------

QStringList VfoOffsetItems()
{
    QStringList items;
    items.reserve(kVfoOffsetItems);
    // Items 0 to 1999, each 50 kHz apart, so item i is the offset 50 * i kHz.
    for (int i = 0; i < kVfoOffsetItems; ++i)
        items << OffsetText(kOffsetStepKhz * i);
    return items;
}

void VfoOffset_Store(const VfoRecord& vfo, const QString& item, MemoryImage& image)
{
    // Characters 1, 2, 4, 5 and 6 of "10.650MHZ": the point is skipped.
    constexpr int kDigitAt[] = {0, 1, 3, 4, 5};
    // Example: "10.650MHZ" writes 0 1 0 6 5 0 into bytes 8..13, which VfoOffset_Shown reads back
    // as 10650 kHz, item 213. An item shorter than six characters writes 0 for each missing digit.
    image(vfo.freqRow, kVfoOffsetFirst) = 0;
    for (int i = 0; i < static_cast<int>(std::size(kDigitAt)); ++i) {
        const int at = kDigitAt[i];
        image(vfo.freqRow, kVfoOffsetFirst + 1 + i) =
            static_cast<std::int16_t>(at < item.size() ? DigitValue(item[at]) : 0);
    }
}

VfoShown VfoOffset_Shown(const VfoRecord& vfo, const MemoryImage& image)
{
    int khz = 0;
    // Reading stops at the first byte that is not a digit, so one bad byte leaves the list blank.
    for (int i = 0; i < kOffsetBytes; ++i) {
        const int digit = image(vfo.freqRow, kVfoOffsetFirst + i);
        if (digit < 0 || digit > 9)
            return {kNoItem, {}};
        khz = 10 * khz + digit;
    }
    const int item = khz / kOffsetStepKhz;
    // Example: 137 kHz gives 137 / 50 = 2 remainder 37, so the text "00.137MHZ" is shown. 100000
    // kHz gives item 2000, past the last item, so "100.000MHZ" is shown.
    if (khz % kOffsetStepKhz == 0 && item < kVfoOffsetItems)
        return {item, {}};
    return {kNoItem, OffsetText(khz)};
}

// ---- Tones --------------------------------------------------------------

QStringList VfoToneItems()
{
    // Item 0 is off, and item k + 1 is the tone list's entry kFirstCtcss + k, so list indexes are
    // shifted by one against the tone list.
    QStringList items{kToneOff.text()};
    for (int i = kFirstCtcss; i <= kLastDcs; ++i)
        items << TrimBlanks(ToneList.value(i));
    return items;
}

void VfoTone_Store(const VfoRecord& vfo, int firstByte, int item, MemoryImage& image)
{
    const ToneWord word = ToneIndexToWord(item);
    // The low byte goes first, at firstByte, and the high byte follows it.
    image(vfo.paramRow, firstByte) = static_cast<std::int16_t>(word.lo);
    image(vfo.paramRow, firstByte + 1) = static_cast<std::int16_t>(word.hi);
}

VfoShown VfoTone_Shown(const VfoRecord& vfo, int firstByte, const MemoryImage& image)
{
    const int lo = image(vfo.paramRow, firstByte);
    const int hi = image(vfo.paramRow, firstByte + 1);
    // The order of tests matters: 00 00 is item 0 before either byte is tested for 0xFF, and a
    // word with a 0xFF byte never reaches the DCS test.
    if (lo == 0 && hi == 0)
        return {0, {}};
    if (lo == kNoByte || hi == kNoByte)
        return {kNoItem, kToneOff.text()};  // off, in bytes the choice of "OFF" does not write
    if (hi == 0) {
        if (lo + kFirstDcs - 1 <= kLastDcs)
            return {lo + kFirstDcs - 1, {}};
        return {kNoItem, {}};  // a DCS number past the list
    }
    // A word that is no item is shown by its value hi * 256 + lo: bytes lo 42, hi 3 give 810,
    // shown as "81.0".
    return {kNoItem, ToneTenthsText(hi * 256 + lo)};
}

// ---- Parameters -----------------------------------------------------------

QStringList VfoParam::items() const
{
    // The Chinese items are used only under LangChinese and only when chn is non-empty; the signal
    // code and step lists have no chn and stay in English.
    return LangChinese != 0 && !chn.isEmpty() ? chn : eng;
}

const std::vector<VfoParam>& VfoParams()
{
    // Built once on first use. Its order is the order of the frame's paramLists and paramLabels,
    // and it must hold VfoFrame::kParams entries.
    static const std::vector<VfoParam> params{
        {kVfoSignalCodeByte,
         "Combo_S_info_a",
         "Combo_S_info_b",
         "Label_S_info_a",
         "Label_S_info_b",
         BiText{"信令编码", "Signal Code"},
         NumberItems(1, kSignalCodes),
         {}},
        {kVfoSpeakMuteByte,
         "Combo_Spmute_a",
         "Combo_Spmute_b",
         "Label_Spmute_a",
         "Label_Spmute_b",
         BiText{"信令关系", "Speak Mute"},
         {"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"},
         {"哑音", "哑音与可选信令", "哑音或可选信令"}},
        {kVfoOptSignalByte,
         "Combo_Optsig_a",
         "Combo_OptSig_b",
         "Label_Optsig_a",
         "Label_OptSig_b",
         BiText{"可选信令", "Optional Signal"},
         {"OFF", "DTMF", "2TONE", "5TONE"},
         {"关", "DTMF", "2TONE", "5TONE"}},
        {kVfoScramblerByte,
         "Combo_Scr_a",
         "Combo_Scr_b",
         "Label_scr_a",
         "Label_Scr_b",
         BiText{"扰频", "SCR"},
         {"OFF", "ON"},
         {"关闭", "开启"}},
        {kVfoBandwidthByte,
         "Combo_wn_a",
         "Combo_wn_b",
         "Label_wn_a",
         "Label_wn_b",
         BiText{"信道带宽", "W/N"},
         {"WIDE", "NARROW"},
         {"宽带", "窄带"}},
        {kVfoPowerByte,
         "Combo_txp_a",
         "Combo_txp_b",
         "Label_Txp_a",
         "Label_txp_b",
         BiText{"发射功率", "TX Power"},
         {"HIGH", "LOW"},
         {"高功率", "低功率"}},
        {kVfoShiftByte,
         "Combo_sft_d_a",
         "Combo_sft_d_b",
         "Label_sft_d_a",
         "Label_sft_d_b",
         BiText{"频差方向", "SFT_D"},
         {"OFF", "+", "-"},
         {"关", "加频", "减频"}},
        {kVfoStepByte,
         "Combo_step_a",
         "Combo_step_b",
         "Label_step_a",
         "Label_step_b",
         BiText{"步进频率", "Step Frequency"},
         {"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"},
         {}},
    };
    return params;
}

void VfoParam_Store(const VfoRecord& vfo, int byte, int item, MemoryImage& image)
{
    // The frame passes the list's current index, which is written unchanged as the byte.
    image(vfo.paramRow, byte) = static_cast<std::int16_t>(item);
}

// ---- Texts ----------------------------------------------------------------

namespace VfoText {

const BiText FreqLabel{QStringLiteral("当前频率"), QStringLiteral("Frequency")};
const BiText BandLabel{QStringLiteral("频段"), QStringLiteral("Band")};
const BiText RangeLabel{QStringLiteral("频率范围"), QStringLiteral("Freq Range")};
const BiText OffsetLabel{QStringLiteral("频差频率"), QStringLiteral("Offset")};
const BiText RxToneLabel{QStringLiteral("接收哑音"), QStringLiteral("RX QT/DQT")};
const BiText TxToneLabel{QStringLiteral("发射哑音"), QStringLiteral("TX QT/DQT")};
const QString MhzUnit = QStringLiteral("MHZ");
const QStringList BandItems{QStringLiteral("VHF"), QStringLiteral("UHF")};

Message Length()
{
    return {{QStringLiteral("频率超出范围 ！"), QStringLiteral("Over the range of  frequency .")},
            Titles::OperatePromptLower};
}

Message Range()
{
    return {SameText(QStringLiteral("当前工作频率超出范围 ！")), SameText(QStringLiteral("操作提示"))};
}

}  // namespace VfoText
