#include "IO_Shared_Utility.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

// Texts up to this length go out one character at a time through the stream's buffer, which
// costs less than a block write; longer ones go out as blocks.
constexpr std::size_t SHORT_TEXT_LENGTH = 48;

// A block of one character, written as often as a long run needs.
constexpr int RUN_BLOCK_SIZE = 256;

// Room for the text of any double in fixed notation up to this precision: a sign, 309 digits
// before the point, the point and the fraction.
constexpr int IN_PLACE_PRECISION = 64;
constexpr int WHOLE_PART_ROOM = 1 + 309 + 1;
constexpr int DOUBLE_TEXT_ROOM = WHOLE_PART_ROOM + IN_PLACE_PRECISION + 1;

// Room for the text of any long long: a sign and 19 digits.
constexpr int INTEGER_TEXT_ROOM = 24;

static void privatePutBytes(FILE* stream, const char* bytes, std::size_t length) {
  if (length <= SHORT_TEXT_LENGTH) {
    for (std::size_t index = 0; index < length; ++index) {
      putc_unlocked(static_cast<unsigned char>(bytes[index]), stream);
    }
  } else {
    std::fwrite(bytes, 1, length, stream);
  }
}

// True when text is word: the comparison strcmp makes, kept inline (every field of a table row
// asks it, and a call of strcmp costs more than the comparison itself).
static inline bool privateIsWord(const char* text, const char* word) {
  while (*word != '\0' && *text == *word) {
    ++text;
    ++word;
  }
  return *text == *word;
}

// Floating-point std::to_chars and std::from_chars where the standard library has them (its
// feature-test macro says so); elsewhere (an older libc++, as in the browser build) snprintf and
// strtod, which give the same text and the same values, only slower.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define IO_FLOATING_CHARCONV 1
#else
#define IO_FLOATING_CHARCONV 0
#endif

// The short fixed notation below covers precisions up to this one and magnitudes below
// 2^SHORT_FIXED_MAGNITUDE_BITS, so that every product it forms fits in 64 bits.
constexpr int SHORT_FIXED_MAX_PRECISION = 3;
constexpr int SHORT_FIXED_MAGNITUDE_BITS = 50;
constexpr std::uint64_t POWERS_OF_TEN[SHORT_FIXED_MAX_PRECISION + 1] = {1, 10, 100, 1000};
// Room for its text: a sign, up to 19 digits before the point, the point and the decimals.
constexpr int SHORT_FIXED_TEXT_ROOM = 1 + 19 + 1 + SHORT_FIXED_MAX_PRECISION;

// Writes value in fixed notation with precision digits (0 to SHORT_FIXED_MAX_PRECISION) after the
// point into buffer, which holds SHORT_FIXED_TEXT_ROOM bytes, exactly as printf rounds: the binary
// value is taken as the exact number it is, m * 2^e, times 10^precision, and rounded to the nearest
// integer, an exact half to the even one. Returns the length, or -1 when value is not finite or too
// large for this route (the general one then writes it).
static int privateFormatShortFixed(double value, int precision, char* buffer) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < static_cast<double>(std::uint64_t{1} << SHORT_FIXED_MAGNITUDE_BITS))) {
    return -1;  // too large, or not a number
  }
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biasedExponent = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  // magnitude = mantissa * 2^-shift; shift is at least 3 below 2^50
  const std::uint64_t mantissa = biasedExponent == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int shift = biasedExponent == 0 ? 1074 : 1075 - biasedExponent;
  const std::uint64_t scaled = mantissa * POWERS_OF_TEN[precision];  // below 2^63
  std::uint64_t rounded = 0;  // below one half when the shift passes every bit
  if (shift < 64) {
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled - (whole << shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    rounded = whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
  }
  char* out = buffer;
  if (std::signbit(value)) {
    *out++ = '-';  // as printf: -0.00 for a negative value that rounds to zero
  }
  out = std::to_chars(out, buffer + SHORT_FIXED_TEXT_ROOM, rounded / POWERS_OF_TEN[precision]).ptr;
  if (precision > 0) {
    *out++ = '.';
    std::uint64_t digits = rounded % POWERS_OF_TEN[precision];
    for (int place = precision - 1; place >= 0; place--) {
      out[place] = static_cast<char>('0' + digits % 10);
      digits /= 10;
    }
    out += precision;
  }
  return static_cast<int>(out - buffer);
}

// Writes value in fixed notation with precision digits after the point into buffer (size bytes);
// returns the length, or -1 when it does not fit.
static int privateFormatFixed(double value, int precision, char* buffer, int size) {
  if (precision <= SHORT_FIXED_MAX_PRECISION && size >= SHORT_FIXED_TEXT_ROOM) {
    const int length = privateFormatShortFixed(value, precision, buffer);
    if (length >= 0) {
      return length;
    }
  }
#if IO_FLOATING_CHARCONV
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + size, value, std::chars_format::fixed, precision);
  if (result.ec != std::errc()) {
    return -1;
  }
  return static_cast<int>(result.ptr - buffer);
#else
  const int length =
      std::snprintf(buffer, static_cast<std::size_t>(size), "%.*f", precision, value);
  return (length < 0 || length >= size) ? -1 : length;
#endif
}

namespace {

// What privateConvertDecimal made of a decimal text.
enum class DecimalConversion { CONVERTED, NOT_A_NUMBER, LEFT_TO_STRTOD };

}  // namespace

// Converts the decimal text from start to end into *value; LEFT_TO_STRTOD when the value is out
// of a double's range (or the fast conversion is missing), for strtod to give what C gives.
static DecimalConversion privateConvertDecimal(const char* start, const char* end, double* value) {
#if IO_FLOATING_CHARCONV
  const std::from_chars_result parsed =
      std::from_chars(start, end, *value, std::chars_format::general);
  if (parsed.ec == std::errc()) {
    return DecimalConversion::CONVERTED;
  }
  return parsed.ec == std::errc::invalid_argument ? DecimalConversion::NOT_A_NUMBER
                                                  : DecimalConversion::LEFT_TO_STRTOD;
#else
  (void)start;
  (void)end;
  (void)value;
  return DecimalConversion::LEFT_TO_STRTOD;
#endif
}

// The text of a non-finite value as printf writes it; nullptr for a finite value.
static const char* privateNonFiniteText(double value) {
  if (std::isnan(value)) {
    return std::signbit(value) ? "-nan" : "nan";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-inf" : "inf";
  }
  return nullptr;
}

// Writes the text of value with precision digits after the point into buffer (size bytes, which
// must hold WHOLE_PART_ROOM + precision); returns its length, or -1 when it does not fit.
static int privateFormatDoubleInto(double value, int precision, char* buffer, int size) {
  const char* special = privateNonFiniteText(value);
  if (special != nullptr) {
    const int length = static_cast<int>(std::strlen(special));
    std::memcpy(buffer, special, static_cast<std::size_t>(length));
    return length;
  }
  return privateFormatFixed(value, precision, buffer, size);
}

// The white space that the formatted-input conversions skip.
static bool privateIsConversionSpace(int ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

static bool privateIsDigit(int ch) { return ch >= '0' && ch <= '9'; }

static bool privateIsHexDigit(int ch) {
  return privateIsDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// The letter in lower case; every other code unchanged.
static int privateLowerLetter(int ch) { return (ch >= 'A' && ch <= 'Z') ? ch - 'A' + 'a' : ch; }

// Skips white space; returns the first other character or EOF.
static int privateSkipConversionSpace(FILE* stream) {
  int ch = getc_unlocked(stream);
  while (privateIsConversionSpace(ch)) {
    ch = getc_unlocked(stream);
  }
  return ch;
}

// Leaves ch for the next read (nothing to give back at the end of input).
static void privateGiveBack(int ch, FILE* stream) {
  if (ch != EOF) {
    std::ungetc(ch, stream);
  }
}

namespace {

// The characters of one number as the conversion collects them: in place while short, in the
// heap once longer.
struct NumberTextType {
  char inPlace[64];
  int length;         // characters in inPlace, terminator not counted
  std::string spill;  // the whole text once it outgrew inPlace
};

}  // namespace

static void privateAppendToNumberText(NumberTextType* text, char ch) {
  if (!text->spill.empty()) {
    text->spill.push_back(ch);
  } else if (text->length < static_cast<int>(sizeof(text->inPlace)) - 1) {
    text->inPlace[text->length++] = ch;
  } else {
    text->spill.assign(text->inPlace, static_cast<std::size_t>(text->length));
    text->spill.push_back(ch);
  }
}

static const char* privateNumberTextStart(NumberTextType* text) {
  if (!text->spill.empty()) {
    return text->spill.c_str();
  }
  text->inPlace[text->length] = '\0';
  return text->inPlace;
}

static int privateNumberTextLength(const NumberTextType& text) {
  return text.spill.empty() ? text.length : static_cast<int>(text.spill.size());
}

// Reads the letters of word that follow its first letter (already read), in any case. A letter
// that does not match is consumed and lost, as the C conversion loses it; returns false then.
static bool privateMatchRestOfWord(FILE* stream, const char* word) {
  for (const char* expected = word + 1; *expected != '\0'; ++expected) {
    const int ch = getc_unlocked(stream);
    if (ch == EOF || privateLowerLetter(ch) != *expected) {
      return false;
    }
  }
  return true;
}

// Reads "inf" or "infinity" after its first letter; whatever follows "inf" other than the rest
// of "infinity" stays unread.
static bool privateMatchInfinity(FILE* stream) {
  if (!privateMatchRestOfWord(stream, "inf")) {
    return false;
  }
  const int ch = getc_unlocked(stream);
  if (ch == EOF) {
    return true;
  }
  if (privateLowerLetter(ch) != 'i') {
    std::ungetc(ch, stream);
    return true;
  }
  return privateMatchRestOfWord(stream, "inity");
}

// Collects the digits, point and exponent of a decimal or hexadecimal number whose first
// character (after any sign) is ch, exactly as far as the C conversion takes them; the
// character that stops it stays unread. Returns false when what was taken cannot be a number
// (nothing, a bare "0x").
static bool privateCollectNumberText(FILE* stream, int ch, NumberTextType* text) {
  const int signLength = privateNumberTextLength(*text);
  bool isHex = false;
  bool gotDigit = false;
  bool gotDot = false;
  bool gotExponent = false;
  char exponentLetter = 'e';
  char last = '\0';
  if (ch == '0') {
    privateAppendToNumberText(text, '0');
    ch = getc_unlocked(stream);
    if (ch == 'x' || ch == 'X') {
      privateAppendToNumberText(text, static_cast<char>(ch));
      isHex = true;
      exponentLetter = 'p';
      ch = getc_unlocked(stream);
    } else {
      gotDigit = true;
    }
  }
  while (ch != EOF) {
    if (privateIsDigit(ch) || (isHex && !gotExponent && privateIsHexDigit(ch))) {
      gotDigit = true;
      last = static_cast<char>(ch);
    } else if (gotExponent && last == exponentLetter && (ch == '+' || ch == '-')) {
      last = static_cast<char>(ch);
    } else if (gotDigit && !gotExponent && privateLowerLetter(ch) == exponentLetter) {
      gotExponent = true;
      gotDot = true;
      last = exponentLetter;
    } else if (!gotDot && ch == '.') {
      gotDot = true;
      last = '.';
    } else {
      std::ungetc(ch, stream);
      break;
    }
    privateAppendToNumberText(text, last);
    ch = getc_unlocked(stream);
  }
  const int taken = privateNumberTextLength(*text) - signLength;
  return taken > 0 && !(isHex && taken == 2);
}

// Converts the collected text as the C library converts it; false when no prefix of it is a
// number. A finite value too large for a double is clamped to the largest finite double.
static bool privateConvertNumberText(NumberTextType* text, bool isHex, double* value) {
  const char* start = privateNumberTextStart(text);
  const char* end = start + privateNumberTextLength(*text);
  double result = 0.0;
  bool converted = false;
  if (!isHex) {
    // The usual case, converted without the locale; both conversions round correctly.
    switch (privateConvertDecimal(start, end, &result)) {
      case DecimalConversion::CONVERTED:
        converted = true;
        break;
      case DecimalConversion::NOT_A_NUMBER:
        return false;
      case DecimalConversion::LEFT_TO_STRTOD:
        break;
    }
  }
  if (!converted) {
    char* stop = nullptr;
    result = std::strtod(start, &stop);
    if (stop == start) {
      return false;
    }
  }
  if (std::isinf(result)) {
    result = (result > 0) ? DBL_MAX : -DBL_MAX;
  }
  *value = result;
  return true;
}

JustifyPaddingType computeJustifyPadding(int length, int blockSize, const char* justify) {
  JustifyPaddingType padding{0, 0};
  if (privateIsWord(justify, "LEFT")) {
    padding.right = blockSize - length;
  } else if (privateIsWord(justify, "RIGHT")) {
    padding.left = blockSize - length;
  } else {
    padding.left = blockSize / 2 - length / 2;
    padding.right = blockSize - length - padding.left;
  }
  return padding;
}

void writeCharacterRun(FILE* stream, int count, char ch) {
  if (count <= 0) {
    return;
  }
  if (static_cast<std::size_t>(count) <= SHORT_TEXT_LENGTH) {
    for (int index = 0; index < count; ++index) {
      putc_unlocked(static_cast<unsigned char>(ch), stream);
    }
    return;
  }
  char block[RUN_BLOCK_SIZE];
  std::memset(block, static_cast<unsigned char>(ch), sizeof(block));
  while (count > 0) {
    const int part = (count < RUN_BLOCK_SIZE) ? count : RUN_BLOCK_SIZE;
    std::fwrite(block, 1, static_cast<std::size_t>(part), stream);
    count -= part;
  }
}

void writeJustifiedText(FILE* stream, const char* text, std::size_t length, int blockSize,
                        const char* justify) {
  const JustifyPaddingType padding =
      computeJustifyPadding(static_cast<int>(length), blockSize, justify);
  writeCharacterRun(stream, padding.left, ' ');
  privatePutBytes(stream, text, length);
  writeCharacterRun(stream, padding.right, ' ');
}

void writeJustifiedInteger(FILE* stream, long long value, int blockSize, const char* justify) {
  char text[INTEGER_TEXT_ROOM];
  const std::to_chars_result result = std::to_chars(text, text + sizeof(text), value);
  writeJustifiedText(stream, text, static_cast<std::size_t>(result.ptr - text), blockSize, justify);
}

void writeJustifiedDouble(FILE* stream, double value, int precision, int blockSize,
                          const char* justify) {
  if (precision < 0) {
    precision = 0;
  }
  if (precision <= IN_PLACE_PRECISION) {
    char text[DOUBLE_TEXT_ROOM];
    const int length = privateFormatDoubleInto(value, precision, text, sizeof(text));
    if (length >= 0) {
      writeJustifiedText(stream, text, static_cast<std::size_t>(length), blockSize, justify);
      return;
    }
  }
  const std::string text = formatDoubleText(value, precision);
  writeJustifiedText(stream, text.data(), text.size(), blockSize, justify);
}

std::string formatDoubleText(double value, int precision) {
  if (precision < 0) {
    precision = 0;
  }
  if (precision > INT_MAX - WHOLE_PART_ROOM - 1) {
    return std::string();
  }
  std::string text(static_cast<std::size_t>(WHOLE_PART_ROOM + precision + 1), '\0');
  const int length =
      privateFormatDoubleInto(value, precision, &text[0], static_cast<int>(text.size()));
  text.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
  return text;
}

NumberScanResult scanIntegerFromStream(FILE* stream, long long low, long long high,
                                       long long* value) {
  int ch = privateSkipConversionSpace(stream);
  if (ch == EOF) {
    return NumberScanResult::kEndOfInput;
  }
  bool negative = false;
  if (ch == '+' || ch == '-') {
    negative = (ch == '-');
    ch = getc_unlocked(stream);
  }
  if (!privateIsDigit(ch)) {
    privateGiveBack(ch, stream);
    return NumberScanResult::kNoNumber;
  }
  // The magnitude saturates just past the widest range a caller can ask for.
  const unsigned long long cap = 1ULL << 63;
  unsigned long long magnitude = 0;
  while (privateIsDigit(ch)) {
    unsigned long long digit = static_cast<unsigned long long>(ch - '0');
    magnitude = (magnitude > (cap - digit) / 10) ? cap : magnitude * 10 + digit;
    ch = getc_unlocked(stream);
  }
  privateGiveBack(ch, stream);
  if (negative) {
    unsigned long long lowMagnitude = 0ULL - static_cast<unsigned long long>(low);
    *value = (magnitude >= lowMagnitude) ? low : -static_cast<long long>(magnitude);
  } else {
    *value = (magnitude >= static_cast<unsigned long long>(high))
                 ? high
                 : static_cast<long long>(magnitude);
  }
  return NumberScanResult::kNumber;
}

NumberScanResult scanDoubleFromStream(FILE* stream, double* value) {
  int ch = privateSkipConversionSpace(stream);
  if (ch == EOF) {
    return NumberScanResult::kEndOfInput;
  }
  NumberTextType text;
  text.length = 0;
  bool negative = false;
  if (ch == '+' || ch == '-') {
    negative = (ch == '-');
    ch = getc_unlocked(stream);
    if (ch == EOF) {
      return NumberScanResult::kNoNumber;
    }
  }
  const int first = privateLowerLetter(ch);
  if (first == 'n' || first == 'i') {
    if (!(first == 'n' ? privateMatchRestOfWord(stream, "nan") : privateMatchInfinity(stream))) {
      return NumberScanResult::kNoNumber;
    }
    const double magnitude = (first == 'n') ? std::numeric_limits<double>::quiet_NaN()
                                            : std::numeric_limits<double>::infinity();
    *value = std::copysign(magnitude, negative ? -1.0 : 1.0);
    return NumberScanResult::kNumber;
  }
  if (negative) {
    privateAppendToNumberText(&text, '-');
  }
  if (!privateCollectNumberText(stream, ch, &text)) {
    return NumberScanResult::kNoNumber;
  }
  const char* start = privateNumberTextStart(&text) + (negative ? 1 : 0);
  const bool isHex = start[0] == '0' && (start[1] == 'x' || start[1] == 'X');
  return privateConvertNumberText(&text, isHex, value) ? NumberScanResult::kNumber
                                                       : NumberScanResult::kNoNumber;
}
