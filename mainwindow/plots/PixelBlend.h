#pragma once

#include <QRgb>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Premultiplied source over destination, a row of `count` pixels: each
// channel becomes s + d * (255 - alpha of s) / 255, the division truncated
// and the sum kept to its low eight bits, as qRgba takes it. Four pixels at
// a time where the processor can; the integer steps give the same bytes.
inline void BlendPremultipliedRow(const QRgb* from, QRgb* to, int count)
{
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i low = _mm_set1_epi16(0xff);
    const auto half = [&](__m128i s, __m128i d) {
        // Each pixel's alpha (its fourth channel) across its four channels.
        __m128i alpha = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
        alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i t = _mm_mullo_epi16(d, _mm_sub_epi16(full, alpha));
        // t / 255 for t up to 255 * 255, exactly.
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        return _mm_and_si128(_mm_add_epi16(s, q), low);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) {
        const QRgb s = from[i];
        const uint keep = 255 - qAlpha(s);
        const QRgb d = to[i];
        to[i] = qRgba(qRed(s) + qRed(d) * keep / 255, qGreen(s) + qGreen(d) * keep / 255,
                      qBlue(s) + qBlue(d) * keep / 255, qAlpha(s) + qAlpha(d) * keep / 255);
    }
}
