// The shared number texts and number reads, checked against the C library itself: every text
// against snprintf, every read against fscanf on the same bytes.

#include "IO_Shared_Utility.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// What a stream received, written by body into a scratch stream.
template <typename Body>
std::string streamText(Body body) {
  FILE* stream = std::tmpfile();
  body(stream);
  std::rewind(stream);
  std::string text;
  for (int ch = std::getc(stream); ch != EOF; ch = std::getc(stream)) {
    text.push_back(static_cast<char>(ch));
  }
  std::fclose(stream);
  return text;
}

// The text printf gives for value with the format the library's rule builds: "%0.<p>lf".
std::string printfText(double value, int precision) {
  char format[32];
  std::snprintf(format, sizeof(format), "%s0.%dlf", "%", precision);
  const int length = std::snprintf(nullptr, 0, format, value);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(&text[0], text.size(), format, value);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// text padded as the justification rule says, built independently of the library.
std::string padded(const std::string& text, int blockSize, const char* justify) {
  const int length = static_cast<int>(text.size());
  int left = 0;
  if (std::strcmp(justify, "RIGHT") == 0) {
    left = blockSize - length;
  } else if (std::strcmp(justify, "LEFT") != 0) {
    left = blockSize / 2 - length / 2;
  }
  const int right = blockSize - length - left;
  return std::string(left > 0 ? left : 0, ' ') + text + std::string(right > 0 ? right : 0, ' ');
}

double fromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

std::uint64_t toBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

const double kAwkwardValues[] = {
    0.0,
    -0.0,
    0.005,
    -0.005,
    0.015,
    0.125,
    0.375,
    2.5,
    -2.5,
    2.675,
    1.005,
    7.6,
    0.1,
    1e-5,
    -1e-7,
    123456789.125,
    4294967295.5,
    9007199254740993.0,
    1e22,
    1e23,
    1e300,
    -1e300,
    DBL_MAX,
    -DBL_MAX,
    DBL_MIN,
    fromBits(1),                      // the smallest denormal
    fromBits(0x000FFFFFFFFFFFFFULL),  // the largest denormal
    -fromBits(0x0008000000000000ULL),
    HUGE_VAL,
    -HUGE_VAL,
    std::nan(""),
    -std::nan(""),
};

TEST(NumberTextTest, DoublesMatchPrintfAtEveryPrecision) {
  const int precisions[] = {0,  1,  2,  3,  4,  5,  6,  7,   8,   9,    10,
                            15, 16, 17, 20, 40, 64, 65, 100, 340, 1100, 1500};
  for (double value : kAwkwardValues) {
    for (int precision : precisions) {
      EXPECT_EQ(formatDoubleText(value, precision), printfText(value, precision))
          << "bits " << std::hex << toBits(value) << std::dec << " precision " << precision;
    }
  }
}

TEST(NumberTextTest, NegativePrecisionCountsAsZero) {
  EXPECT_EQ(formatDoubleText(2.5, -3), printfText(2.5, 0));
  EXPECT_EQ(formatDoubleText(-7.6, -1), "-8");
}

TEST(NumberTextTest, NonFiniteValuesReadAsPrintfWritesThem) {
  EXPECT_EQ(formatDoubleText(HUGE_VAL, 2), "inf");
  EXPECT_EQ(formatDoubleText(-HUGE_VAL, 0), "-inf");
  EXPECT_EQ(formatDoubleText(std::nan(""), 2), "nan");
  EXPECT_EQ(formatDoubleText(-std::nan(""), 5), "-nan");
}

TEST(NumberTextTest, RandomBitPatternsMatchPrintf) {
  std::mt19937_64 generator(20261216);
  for (int round = 0; round < 20000; ++round) {
    const std::uint64_t bits = generator();
    // Every exponent is as likely as every other; small magnitudes are made common too, where
    // the rounding of the last printed digit is decided.
    double value = fromBits(bits);
    if (round % 2 == 1) {
      value = std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(bits % 70) - 30);
    }
    const int precision = static_cast<int>(generator() % 25);
    ASSERT_EQ(formatDoubleText(value, precision), printfText(value, precision))
        << "bits " << std::hex << toBits(value) << std::dec << " precision " << precision;
  }
}

// Precisions 0 to 3 take a route of their own below 2^50: exact halves (k + 1/2) / 10^p, the
// doubles on either side of them, and values on both sides of 2^50, at every one of those
// precisions, must still round as printf does, an exact half to the even digit.
TEST(NumberTextTest, ShortPrecisionsRoundHalvesAsPrintf) {
  std::mt19937_64 generator(161226);
  const double scales[] = {1.0, 10.0, 100.0, 1000.0};
  for (int round = 0; round < 40000; ++round) {
    const int precision = static_cast<int>(generator() % 4);
    // a half at the last printed place, from 0.5 up to about 2^51 places
    const double places =
        std::ldexp(static_cast<double>(generator() >> 11), -static_cast<int>(generator() % 54));
    const double half = (std::floor(places) + 0.5) / scales[precision];
    const double sign = (generator() & 1) != 0 ? -1.0 : 1.0;
    for (double value : {half, std::nextafter(half, 0.0), std::nextafter(half, HUGE_VAL)}) {
      ASSERT_EQ(formatDoubleText(sign * value, precision), printfText(sign * value, precision))
          << "bits " << std::hex << toBits(sign * value) << std::dec << " precision " << precision;
    }
  }
  const double edge = std::ldexp(1.0, 50);
  for (double value : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, HUGE_VAL), -edge,
                       edge - 0.5, 0.0625, 0.03125, 1.0 / 3.0, 0.0049999999999999999}) {
    for (int precision = 0; precision <= 4; ++precision) {
      EXPECT_EQ(formatDoubleText(value, precision), printfText(value, precision))
          << "bits " << std::hex << toBits(value) << std::dec << " precision " << precision;
    }
  }
}

TEST(NumberTextTest, JustifiedNumbersMatchPrintfThenTheRule) {
  // the words exactly, and near misses of them, which centre as any other word does
  const char* justifications[] = {"LEFT", "RIGHT", "CENTER", "LEF", "LEFTS", "RIGH", "RIGHTS", ""};
  const int blocks[] = {-5, 0, 1, 3, 8, 13, 64, 300};
  for (const char* justify : justifications) {
    for (int blockSize : blocks) {
      for (double value : kAwkwardValues) {
        for (int precision : {0, 2, 6}) {
          const std::string expected = padded(printfText(value, precision), blockSize, justify);
          ASSERT_EQ(streamText([&](FILE* stream) {
                      writeJustifiedDouble(stream, value, precision, blockSize, justify);
                    }),
                    expected)
              << value << " " << precision << " " << blockSize << " " << justify;
        }
      }
      const long long integers[] = {0,        -1,       7,         INT_MAX, INT_MIN,
                                    LONG_MAX, LONG_MIN, 100000000, -2000000};
      for (long long value : integers) {
        char text[32];
        std::snprintf(text, sizeof(text), "%lld", value);
        ASSERT_EQ(streamText([&](FILE* stream) {
                    writeJustifiedInteger(stream, value, blockSize, justify);
                  }),
                  padded(text, blockSize, justify))
            << value << " " << blockSize << " " << justify;
      }
    }
  }
}

TEST(NumberTextTest, LongRunsAndTextsAreWrittenWhole) {
  EXPECT_EQ(streamText([](FILE* stream) { writeCharacterRun(stream, 1000, '='); }),
            std::string(1000, '='));
  EXPECT_EQ(streamText([](FILE* stream) { writeCharacterRun(stream, -2, '='); }), "");
  const std::string longText(700, 'q');
  EXPECT_EQ(streamText([&](FILE* stream) {
              writeJustifiedText(stream, longText.data(), longText.size(), 1001, "CENTER");
            }),
            std::string(150, ' ') + longText + std::string(151, ' '));
}

// What one "%lf" or "%d" conversion did with some bytes: its result, the value and the bytes it
// left unread.
struct ConversionOutcome {
  int result;  // 1, 0 (matching failure) or EOF
  double real;
  long long integer;
  std::string rest;
};

std::string restOf(FILE* stream) {
  std::string rest;
  for (int ch = std::getc(stream); ch != EOF; ch = std::getc(stream)) {
    rest.push_back(static_cast<char>(ch));
  }
  return rest;
}

FILE* streamOf(const std::string& bytes) {
  FILE* stream = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::rewind(stream);
  return stream;
}

// Runs read over a stream holding bytes; the outcome carries what read stored and the unread rest.
template <typename Read>
ConversionOutcome readFromBytes(const std::string& bytes, Read read) {
  FILE* stream = streamOf(bytes);
  ConversionOutcome outcome{0, 0.0, 0, ""};
  read(stream, &outcome);
  outcome.rest = restOf(stream);
  std::fclose(stream);
  return outcome;
}

// The library's scan result as fscanf would count it: 1, 0 or EOF.
int asScanfCount(NumberScanResult result) {
  return result == NumberScanResult::kNumber ? 1 : result == NumberScanResult::kNoNumber ? 0 : EOF;
}

ConversionOutcome cLibraryReadsDouble(const std::string& bytes) {
  return readFromBytes(bytes, [](FILE* stream, ConversionOutcome* outcome) {
    outcome->result = std::fscanf(stream, "%lf", &outcome->real);
  });
}

ConversionOutcome libraryReadsDouble(const std::string& bytes) {
  return readFromBytes(bytes, [](FILE* stream, ConversionOutcome* outcome) {
    outcome->result = asScanfCount(scanDoubleFromStream(stream, &outcome->real));
  });
}

ConversionOutcome cLibraryReadsInteger(const std::string& bytes, bool isLong) {
  return readFromBytes(bytes, [isLong](FILE* stream, ConversionOutcome* outcome) {
    if (isLong) {
      long value = 0;
      outcome->result = std::fscanf(stream, "%ld", &value);
      outcome->integer = value;
    } else {
      int value = 0;
      outcome->result = std::fscanf(stream, "%d", &value);
      outcome->integer = value;
    }
  });
}

ConversionOutcome libraryReadsInteger(const std::string& bytes, bool isLong) {
  return readFromBytes(bytes, [isLong](FILE* stream, ConversionOutcome* outcome) {
    outcome->result = asScanfCount(scanIntegerFromStream(
        stream, isLong ? LONG_MIN : INT_MIN, isLong ? LONG_MAX : INT_MAX, &outcome->integer));
  });
}

// True when the number in bytes is spelled inf or infinity (after blanks and a sign).
bool spelledInfinity(const std::string& bytes) {
  std::size_t index = bytes.find_first_not_of(" \t\n\v\f\r");
  if (index != std::string::npos && (bytes[index] == '+' || bytes[index] == '-')) {
    ++index;
  }
  return index < bytes.size() && (bytes[index] == 'i' || bytes[index] == 'I');
}

// Compares the library with fscanf on bytes. The one intended difference: a finite number too
// large for a double, which the C library turns into an infinity, is clamped.
void expectSameDoubleRead(const std::string& bytes) {
  const ConversionOutcome expected = cLibraryReadsDouble(bytes);
  const ConversionOutcome actual = libraryReadsDouble(bytes);
  ASSERT_EQ(actual.result, expected.result) << "[" << bytes << "]";
  ASSERT_EQ(actual.rest, expected.rest) << "[" << bytes << "]";
  if (expected.result != 1) {
    return;
  }
  double value = expected.real;
  if (std::isinf(value) && !spelledInfinity(bytes)) {
    value = value > 0 ? DBL_MAX : -DBL_MAX;
  }
  if (std::isnan(value)) {
    ASSERT_TRUE(std::isnan(actual.real)) << "[" << bytes << "]";
    ASSERT_EQ(std::signbit(actual.real), std::signbit(value)) << "[" << bytes << "]";
  } else {
    ASSERT_EQ(toBits(actual.real), toBits(value)) << "[" << bytes << "] " << actual.real;
  }
}

// Compares the library with fscanf on bytes; values beyond the type's range are clamped where
// the C library leaves them undefined.
void expectSameIntegerRead(const std::string& bytes, bool isLong) {
  const ConversionOutcome expected = cLibraryReadsInteger(bytes, isLong);
  const ConversionOutcome actual = libraryReadsInteger(bytes, isLong);
  ASSERT_EQ(actual.result, expected.result) << "[" << bytes << "]";
  ASSERT_EQ(actual.rest, expected.rest) << "[" << bytes << "]";
  if (expected.result == 1) {
    const long long low = isLong ? LONG_MIN : INT_MIN;
    const long long high = isLong ? LONG_MAX : INT_MAX;
    const long double exact = std::strtold(bytes.c_str(), nullptr);
    const long long clamped = exact > high ? high : exact < low ? low : expected.integer;
    ASSERT_EQ(actual.integer, clamped) << "[" << bytes << "]";
  }
}

// Awkward spellings, partial words and cut-off numbers; what the C library takes from each is
// what the library must take.
const char* const kDoubleSpellings[] = {
    "",
    "   ",
    " \n\t 2.5,",
    "-",
    "+",
    "-,",
    ".",
    ".,",
    "-.e1",
    "..",
    "+.",
    "e1",
    "1e",
    "1e,",
    "1e+",
    "1e+,",
    "1e-",
    "1e+-5",
    "1ee",
    "1.e",
    "5.",
    ".5",
    "00.5",
    "1.2.3",
    "1e5.3",
    "0",
    "0e5",
    "0e",
    "-0",
    "-0.0",
    "0.e1",
    "00x10",
    "inf",
    "INF",
    "-inf,",
    "+Inf",
    "infx",
    "infinity",
    "INFINITY,",
    "iNfInItY5",
    "infinit",
    "infin,",
    "infi",
    "in",
    "i",
    "-i,",
    "nan",
    "NaN",
    "-nan,",
    "nAn(",
    "nan(abc_1),",
    "nan(),",
    "-nan(123)",
    "nanx",
    "na,",
    "n,",
    "0x",
    "0x,",
    "-0x",
    "+0x,",
    "0xx",
    "0xg",
    "0xp3",
    "0x.",
    "-0x.",
    "0x.p1",
    "0x.8",
    "0x1.",
    "0x10,",
    "0X1P-2",
    "0x1.8p3,",
    "0x1.8p,",
    "0x1p",
    "0x1p+",
    "0x1p-",
    "0x1pa",
    "0x1p3.5",
    "0X1P+3P",
    "0xe",
    "0x1e+2",
    "0xa.bp1",
    "-0x1p3",
    "1p3",
    "1e400",
    "-1e400",
    "1e-400",
    "-1e-400",
    "0x1p99999",
    "0x1p-99999",
    "1e-320",
    "0x1p-1074",
    "0x1p-1075",
    "0x1.8p-1074",
    "2.4703282292062327e-324",
    "2.4703282292062328e-324",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "0x1.fffffffffffffp1023",
    "0x1.fffffffffffff8p1023",
    "4.35,R",
    "20201249,",
    "0.1000000000000000055511151231257827021181583404541015625000000000000000001",
};

TEST(NumberReadTest, DoubleSpellingsReadAsFscanfReadsThem) {
  for (const char* bytes : kDoubleSpellings) {
    expectSameDoubleRead(bytes);
  }
  expectSameDoubleRead(std::string(400, '1'));
  expectSameDoubleRead("0." + std::string(500, '0') + "1e480");
  expectSameDoubleRead("-0x" + std::string(300, 'f') + "p-2000");
}

// A number's characters are kept in place up to 63 of them (with the terminator, 64 bytes) and
// in the heap beyond: numbers of 62 to 66 characters, signed or not, read as fscanf reads them.
TEST(NumberReadTest, NumbersAroundTheInPlaceRoomReadAsFscanfReadsThem) {
  for (std::size_t length = 62; length <= 66; ++length) {
    const std::string point = "0." + std::string(length - 3, '0') + "1";  // length characters
    expectSameDoubleRead(point);
    expectSameDoubleRead("-" + point.substr(1));
    expectSameDoubleRead(std::string(length - 1, '0') + "7");
    expectSameDoubleRead("0x" + std::string(length - 3, '0') + "1");
    expectSameIntegerRead(std::string(length - 1, '0') + "7", false);
    expectSameIntegerRead("-" + std::string(length - 2, '0') + "9", true);
  }
}

const char* const kIntegerSpellings[] = {
    "",
    " ",
    "-",
    "+",
    "-,",
    "+,",
    "- 5",
    "+-1",
    "0",
    "-0",
    "+7",
    "007",
    "12abc",
    "0x10",
    "1e5",
    "2.75",
    "inf",
    "\n 42",
    "42\n",
    "x",
    ".5",
    "99999999999",
    "-99999999999",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775808",
    "-9223372036854775809",
    "123456789012345678901234567890",
};

TEST(NumberReadTest, IntegerSpellingsReadAsFscanfReadsThem) {
  for (const char* bytes : kIntegerSpellings) {
    expectSameIntegerRead(bytes, false);
    expectSameIntegerRead(bytes, true);
  }
}

// Random strings over the letters that matter to the conversions, read both ways.
std::string randomSpelling(std::mt19937* generator, const std::string& alphabet) {
  std::string bytes;
  const int length = 1 + static_cast<int>((*generator)() % 12);
  for (int index = 0; index < length; ++index) {
    bytes.push_back(alphabet[(*generator)() % alphabet.size()]);
  }
  return bytes;
}

TEST(NumberReadTest, RandomSpellingsReadAsFscanfReadsThem) {
  std::mt19937 generator(1612);
  const std::string floatLetters = "0123456789xXpPeE+-.iInNfFaAtTyY( ,\n";
  const std::string decimalLetters = "0000123456789.e-";
  const std::string integerLetters = "0123456789+-x ,\n";
  for (int round = 0; round < 4000; ++round) {
    expectSameDoubleRead(randomSpelling(&generator, floatLetters));
    expectSameDoubleRead(randomSpelling(&generator, decimalLetters));
    expectSameIntegerRead(randomSpelling(&generator, integerLetters), round % 2 == 0);
  }
}

TEST(NumberReadTest, RandomDecimalsConvertExactly) {
  std::mt19937_64 generator(5);
  for (int round = 0; round < 4000; ++round) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.*e", static_cast<int>(generator() % 22),
                  fromBits(generator() & 0x7FFFFFFFFFFFFFFFULL));
    if (!std::isfinite(std::strtod(text, nullptr))) {
      continue;
    }
    expectSameDoubleRead(text);
  }
}

}  // namespace
