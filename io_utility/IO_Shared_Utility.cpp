#include "IO_Shared_Utility.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The white space that the formatted-input conversions skip.
bool isConversionSpace(int ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool isDigit(int ch) { return ch >= '0' && ch <= '9'; }

// Skips white space; returns the first other character or EOF.
int skipConversionSpace(FILE* stream) {
  int ch = std::getc(stream);
  while (isConversionSpace(ch)) {
    ch = std::getc(stream);
  }
  return ch;
}

// Leaves ch for the next read (nothing to give back at the end of input).
void giveBack(int ch, FILE* stream) {
  if (ch != EOF) {
    std::ungetc(ch, stream);
  }
}

// Appends the run of digits starting with ch to text; returns the character after them.
int takeDigits(int ch, FILE* stream, std::string* text) {
  while (isDigit(ch)) {
    text->push_back(static_cast<char>(ch));
    ch = std::getc(stream);
  }
  return ch;
}

}  // namespace

JustifyPaddingType computeJustifyPadding(int length, int blockSize, const char* justify) {
  JustifyPaddingType padding{0, 0};
  if (std::strcmp(justify, "LEFT") == 0) {
    padding.right = blockSize - length;
  } else if (std::strcmp(justify, "RIGHT") == 0) {
    padding.left = blockSize - length;
  } else {
    padding.left = blockSize / 2 - length / 2;
    padding.right = blockSize - length - padding.left;
  }
  return padding;
}

std::string formatDoubleText(double value, int precision) {
  if (precision < 0) {
    precision = 0;
  }
  char format[32];
  std::snprintf(format, sizeof(format), "%s0.%dlf", "%", precision);
  int length = std::snprintf(nullptr, 0, format, value);
  if (length < 0) {
    return std::string();
  }
  std::vector<char> text(static_cast<size_t>(length) + 1);
  std::snprintf(text.data(), text.size(), format, value);
  return std::string(text.data(), static_cast<size_t>(length));
}

NumberScanResult scanIntegerFromStream(FILE* stream, long long low, long long high,
                                       long long* value) {
  int ch = skipConversionSpace(stream);
  bool negative = false;
  if (ch == '+' || ch == '-') {
    negative = (ch == '-');
    ch = std::getc(stream);
  }
  if (ch == EOF) {
    return NumberScanResult::kEndOfInput;
  }
  if (!isDigit(ch)) {
    giveBack(ch, stream);
    return NumberScanResult::kNoNumber;
  }
  // The magnitude saturates just past the widest range a caller can ask for.
  const unsigned long long cap = 1ULL << 63;
  unsigned long long magnitude = 0;
  while (isDigit(ch)) {
    unsigned long long digit = static_cast<unsigned long long>(ch - '0');
    magnitude = (magnitude > (cap - digit) / 10) ? cap : magnitude * 10 + digit;
    ch = std::getc(stream);
  }
  giveBack(ch, stream);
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
  std::string text;
  int ch = skipConversionSpace(stream);
  if (ch == '+' || ch == '-') {
    text.push_back(static_cast<char>(ch));
    ch = std::getc(stream);
  }
  if (ch == EOF) {
    return NumberScanResult::kEndOfInput;
  }
  size_t signLength = text.size();
  ch = takeDigits(ch, stream, &text);
  if (ch == '.') {
    text.push_back('.');
    ch = takeDigits(std::getc(stream), stream, &text);
  }
  bool hasDigits = text.size() > signLength + (text.find('.') == std::string::npos ? 0 : 1);
  if (!hasDigits) {
    giveBack(ch, stream);
    return NumberScanResult::kNoNumber;
  }
  if (ch == 'e' || ch == 'E') {
    std::string exponent(1, 'e');
    ch = std::getc(stream);
    if (ch == '+' || ch == '-') {
      exponent.push_back(static_cast<char>(ch));
      ch = std::getc(stream);
    }
    if (isDigit(ch)) {
      ch = takeDigits(ch, stream, &exponent);
      text += exponent;
    }
  }
  giveBack(ch, stream);
  double result = std::strtod(text.c_str(), nullptr);
  if (std::isinf(result)) {
    result = (result > 0) ? DBL_MAX : -DBL_MAX;
  }
  *value = result;
  return NumberScanResult::kNumber;
}
