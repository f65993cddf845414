/*
 * Converts between Windows-1252 bytes and Qt text. Decoding looks each byte up in a 256-entry
 * table built from kHigh. Encoding maps each UTF-16 unit back through range checks and a search of
 * kHigh. encodeCp1252Into writes at most one byte per input unit, so encodeCp1252 can size its
 * buffer to the text length and shrink it afterwards.
 */
#include "platform/Cp1252.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Code points of bytes 0x80..0x9F; the undefined bytes map to their C1 control.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Units 0x00..0x7F and 0xA0..0xFF are the same byte; any other unit is searched in kHigh, where
// index i gives byte 0x80 + i, and a miss gives "?".
char encodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

QString decodeCp1252(const QByteArray& bytes) {
  // Built on the first call only; every byte outside 0x80..0x9F decodes to the code point of the
  // same number.
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : static_cast<char16_t>(b);
    return t;
  }();
  QString out(bytes.size(), Qt::Uninitialized);
  char16_t* d = reinterpret_cast<char16_t*>(out.data());
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
  for (qsizetype i = 0; i < bytes.size(); ++i) d[i] = table[in[i]];
  return out;
}

qsizetype encodeCp1252Into(QStringView text, char* out) {
  const char16_t* in = text.utf16();
  const qsizetype size = text.size();
  qsizetype i = 0;
#if defined(__SSE2__)
  // Eight characters at a time while they are plain ASCII, the bulk of any game or settings file.
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
  // A block is copied only if all eight units are below 0x80; the first block that fails leaves i
  // at its start for the loop below.
  for (; i + 8 <= size; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), _mm_setzero_si128())) != 0xFFFF) break;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(v, v));
  }
#endif
  qsizetype n = i;
  for (; i < size; ++i) {
    const char16_t c = in[i];
    if (c < 0x80) {
      out[n++] = static_cast<char>(c);
    } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
      ++i;  // one character outside the code page, one "?"
      out[n++] = '?';
    } else {
      out[n++] = encodeChar(c);
    }
  }
  return n;
}

QByteArray encodeCp1252(const QString& text) {
  QByteArray out;
  out.resize(text.size());
  out.resize(encodeCp1252Into(text, out.data()));
  return out;
}

}  // namespace platform
