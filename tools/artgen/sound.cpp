// Sound effects, synthesised as 22050 Hz 16-bit mono PCM. A few building
// blocks (oscillators, seeded noise, biquad filters, envelopes, a formant
// voice) make up every effect; each is peak-normalised to -1 dBFS with short
// fades so nothing clicks when the game starts or cuts a sound.
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "art.h"

namespace artgen {

namespace {

// Synthesises the game's sound effects in memory as buffers of doubles at 22050 samples per
// second, then writes each one as a 16-bit mono WAV. Small building blocks are combined by one
// function per effect, and each such function returns an unscaled buffer. mixIn places the parts
// at times given in seconds and grows the target when a part runs past its end. writeSounds runs
// every entry of its table, cuts the result to 1.95 seconds and passes it to finish, which fades
// the ends and scales the peak before writeWav encodes it.
constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;
using Buffer = std::vector<double>;

// The length rounds down: 0.32 s gives 7056 samples.
Buffer silence(double seconds) { return Buffer(size_t(seconds * kRate), 0.0); }
double timeOf(size_t i) { return double(i) / kRate; }

// Adds `src` into `dst` starting at `at` seconds, growing `dst` if needed.
void mixIn(Buffer& dst, const Buffer& src, double at, double gain = 1.0) {
  // The start is truncated to a sample, so 0.24 s becomes sample 5292.
  const size_t start = size_t(at * kRate);
  // The target grows as needed, so a part placed near the end is never cut off; an effect's
  // initial silence only sets its minimum length.
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

// White noise in [-1, 1) from the generator's own PRNG.
Buffer whiteNoise(double seconds, uint64_t seed) {
  // Uses a fixed seed, so the same call always yields the same noise.
  Rng rng(seed);
  Buffer b = silence(seconds);
  for (double& s : b) s = rng.range(-1.0, 1.0);
  return b;
}

// RBJ biquad; frequency and Q may change per sample for sweeps.
class Biquad {
 public:
  enum Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double freq, double q) : kind_(kind) { set(freq, q); }
  // Clamps the frequency to 20 Hz .. 9922.5 Hz (0.45 of the rate), which keeps w below pi. The
  // coefficients are divided by a0 here so the per-sample step needs no division. The band-pass
  // form uses alpha as its gain, which gives a peak gain of 1 at the centre.
  void set(double freq, double q) {
    freq = std::clamp(freq, 20.0, kRate * 0.45);
    const double w = kTwoPi * freq / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    double b0, b1, b2;
    switch (kind_) {
      case LowPass:
        b0 = (1 - cw) / 2;
        b1 = 1 - cw;
        b2 = (1 - cw) / 2;
        break;
      case HighPass:
        b0 = (1 + cw) / 2;
        b1 = -(1 + cw);
        b2 = (1 + cw) / 2;
        break;
      default:
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
  }
  // Direct form I: keeps the last two inputs and outputs. set() replaces the coefficients without
  // clearing this history, so a sweep carries on without restarting the filter.
  double operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Filters a copy and returns it. The default Q of 0.707 gives the flat Butterworth shape for low-
// and high-pass.
Buffer filtered(Buffer b, Biquad::Kind kind, double freq, double q = 0.707) {
  Biquad f(kind, freq, q);
  for (double& s : b) s = f(s);
  return b;
}

// Filter whose frequency follows a function of time, for whooshes and sweeps.
Buffer swept(Buffer b, Biquad::Kind kind, const std::function<double(double)>& freq, double q) {
  Biquad f(kind, freq(0), q);
  for (size_t i = 0; i < b.size(); ++i) {
    // Coefficients are recomputed every 32 samples, about 1.45 ms, rather than every sample; freq
    // receives time in seconds.
    if (i % 32 == 0) f.set(freq(timeOf(i)), q);
    b[i] = f(b[i]);
  }
  return b;
}

// Multiplies by an envelope given as a function of time.
void shape(Buffer& b, const std::function<double(double)>& env) {
  for (size_t i = 0; i < b.size(); ++i) b[i] *= env(timeOf(i));
}

// Attack then exponential decay with time constant `tau`.
std::function<double(double)> strike(double attack, double tau) {
  // Rises linearly to 1 over `attack` seconds, then decays exponentially: one `tau` later it is at
  // about 0.37. `attack` must not be zero, because it divides.
  return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / tau); };
}

// Attack, hold, release: for sustained notes and swells.
std::function<double(double)> swell(double attack, double hold, double release) {
  // Ramps up, holds at 1, then falls linearly to 0 and stays there. For example, swell(0.05, 0.45,
  // 0.5) at t = 0.75 gives 1 - 0.25 / 0.5 = 0.5.
  return [=](double t) {
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1.0;
    return std::max(0.0, 1.0 - (t - attack - hold) / release);
  };
}

// Sine partials with their own amplitudes and decays: bells, blades, chimes.
Buffer partials(double seconds, const std::vector<double>& freqs, const std::vector<double>& amps,
                const std::vector<double>& taus) {
  // The three vectors are indexed together by k, so amps and taus must be at least as long as
  // freqs.
  Buffer b = silence(seconds);
  for (size_t k = 0; k < freqs.size(); ++k)
    for (size_t i = 0; i < b.size(); ++i) {
      const double t = timeOf(i);
      b[i] += amps[k] * std::exp(-t / taus[k]) * std::sin(kTwoPi * freqs[k] * t);
    }
  return b;
}

// Band-limited sawtooth-like tone whose pitch follows `f0(t)`, with harmonic
// amplitudes 1/k^tilt: the raw source for voices and brass.
Buffer harmonicTone(double seconds, const std::function<double(double)>& f0, double tilt) {
  // The phase accumulates and wraps to [0, 1), so the pitch can glide without jumps. Harmonics
  // stop below 0.45 of the rate and at 60: at 440 Hz that is int(9922.5 / 440) = 22, and at 100 Hz
  // the cap of 60 applies. The sum is not scaled; finish sets the final level. f0 must stay
  // positive.
  Buffer b = silence(seconds);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double f = f0(timeOf(i));
    phase += f / kRate;
    phase -= std::floor(phase);
    double s = 0;
    const int top = std::min(60, int(kRate * 0.45 / f));
    for (int k = 1; k <= top; ++k) s += std::sin(kTwoPi * k * phase) / std::pow(k, tilt);
    b[i] = s;
  }
  return b;
}

// A voice: harmonic source plus breath through three formant filters whose
// centres move from one vowel to another.
struct Vowel {
  double f1, f2, f3;
};
// The harmonic source, scaled by 0.25 and by a jitter factor, is mixed with noise times `breath`.
// The jitter is redrawn every 200 samples (about 9 ms) between 1 - roughness and 1, so roughness
// 0.6 gives factors of 0.4 .. 1.0. Three band-passes with Q 5, 8 and 10 glide linearly from `from`
// to `to` over the whole length and are mixed 1 : 0.6 : 0.3. The noise uses `seed` and the jitter
// uses seed + 1.
Buffer voice(double seconds, const std::function<double(double)>& f0, Vowel from, Vowel to,
             double breath, double roughness, uint64_t seed) {
  Buffer src = harmonicTone(seconds, f0, 1.0);
  const Buffer air = whiteNoise(seconds, seed);
  Rng rng(seed + 1);
  double jitter = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    if (i % 200 == 0) jitter = rng.range(1.0 - roughness, 1.0);  // vocal fry: uneven pulses
    src[i] = src[i] * 0.25 * jitter + air[i] * breath;
  }
  Biquad b1(Biquad::BandPass, from.f1, 5), b2(Biquad::BandPass, from.f2, 8),
      b3(Biquad::BandPass, from.f3, 10);
  Buffer out = silence(seconds);
  for (size_t i = 0; i < src.size(); ++i) {
    if (i % 32 == 0) {
      const double t = std::min(1.0, timeOf(i) / seconds);
      b1.set(from.f1 + (to.f1 - from.f1) * t, 5);
      b2.set(from.f2 + (to.f2 - from.f2) * t, 8);
      b3.set(from.f3 + (to.f3 - from.f3) * t, 10);
    }
    out[i] = b1(src[i]) + 0.6 * b2(src[i]) + 0.3 * b3(src[i]);
  }
  return filtered(out, Biquad::LowPass, 3500);  // no hiss above the voice
}

// A drum or hoof thump: a falling low sine with a click of noise.
Buffer thump(double freq, double tau, uint64_t seed, double click = 0.4) {
  // Lasts six time constants, by which the decay is down to e^-6, about 0.25%. The pitch starts at
  // 1.8 times freq and settles towards freq with a 20 ms time constant. The click is 30 ms of
  // noise low-passed at 1500 Hz, mixed in at `click`.
  Buffer b = silence(tau * 6);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    phase += freq * (1.0 + 0.8 * std::exp(-t / 0.02)) / kRate;
    b[i] = std::sin(kTwoPi * phase) * std::exp(-t / tau);
  }
  Buffer n = filtered(whiteNoise(0.03, seed), Biquad::LowPass, 1500);
  shape(n, strike(0.001, 0.006));
  mixIn(b, n, 0, click);
  return b;
}

// Short bright noise burst: cracks, clicks, debris.
Buffer crack(double tau, double lowCut, uint64_t seed) {
  // Six time constants long, like thump. The high-pass at lowCut sets how bright the burst is.
  Buffer n = filtered(whiteNoise(tau * 6, seed), Biquad::HighPass, lowCut);
  shape(n, strike(0.0005, tau));
  return n;
}

// Ringing of a struck blade.
Buffer clang(double base, double decay) {
  // Five partials at fixed ratios of `base`, the higher ones quieter and shorter-lived. The buffer
  // lasts five times the base decay.
  return partials(decay * 5, {base, base * 1.59, base * 2.0, base * 2.63, base * 3.37},
                  {1.0, 0.8, 0.5, 0.55, 0.35},
                  {decay, decay * 0.8, decay * 0.6, decay * 0.45, decay * 0.3});
}

// Brass note: harmonic tone whose brightness opens with the attack.
Buffer brass(double freq, double seconds, double vibrato, uint64_t seed) {
  // Vibrato at 5.5 Hz fades in over 0.3 s. The low-pass cutoff opens from 2 to 8 times the note
  // over the first 60 ms. The envelope is a 25 ms attack, a hold of seconds - 0.15 and a 120 ms
  // release.
  Buffer b = harmonicTone(
      seconds,
      [=](double t) {
        return freq * (1 + vibrato * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3));
      },
      1.2);
  b = swept(
      b, Biquad::LowPass, [=](double t) { return freq * (2.0 + 6.0 * std::min(1.0, t / 0.06)); },
      0.9);
  shape(b, swell(0.025, seconds - 0.15, 0.12));
  (void)seed;
  return b;
}

// Sounds -------------------------------------------------------------------

Buffer ping() {
  // A tone around 1500 Hz with a quickly fading overtone at 2.76 times its frequency, under a 2 ms
  // attack and 70 ms decay; the strike envelope is rebuilt for every sample.
  Buffer b = silence(0.32);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i), f = 1500 - 200 * t;
    b[i] =
        (std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2.76 * f * t) * std::exp(-t / 0.03)) *
        strike(0.002, 0.07)(t);
  }
  return b;
}

// Two blows, at 0 and 0.24 s, each a crack plus a clang. Between them a scrape starting at 0.06 s
// has its band centre rising 9000 Hz per second from 3000 Hz.
Buffer swords() {
  Buffer b = silence(0.95);
  mixIn(b, crack(0.02, 2500, 11), 0.0, 0.7);
  mixIn(b, clang(2140, 0.12), 0.0);
  // Blade sliding along blade between the two blows.
  Buffer scrape = swept(
      whiteNoise(0.16, 12), Biquad::BandPass, [](double t) { return 3000 + 9000 * t; }, 6);
  shape(scrape, swell(0.03, 0.08, 0.05));
  mixIn(b, scrape, 0.06, 0.8);
  mixIn(b, crack(0.02, 2500, 13), 0.24, 0.8);
  mixIn(b, clang(2290, 0.15), 0.24, 1.1);
  return b;
}

Buffer arrow() {
  // The band centre rises from 700 Hz to 3300 Hz at 0.25 s and falls back. The sin-squared
  // envelope peaks at 0.225 s and is 0 from 0.45 s onwards, because t is clamped there; that is
  // just after the impact at 0.44 s.
  Buffer b = swept(
      whiteNoise(0.5, 21), Biquad::BandPass,
      [](double t) { return 700 + 2600 * std::sin(M_PI * t / 0.5); }, 3);
  shape(b, [](double t) { return std::pow(std::sin(M_PI * std::min(t, 0.45) / 0.45), 2); });
  mixIn(b, thump(130, 0.04, 22, 0.8), 0.44, 0.9);  // the arrow striking home
  mixIn(b, crack(0.01, 800, 23), 0.44, 0.4);
  return b;
}

Buffer cavattack() {
  // Three-beat gallop: two light hooves then a heavy one, four strides.
  Buffer b = silence(1.6);
  // Strides begin every 0.36 s from 0.05 s, with hooves 0, 0.08 and 0.17 s into each and the third
  // at full gain. The last hoof starts at 1.30 s and its 0.21 s thump ends inside the 1.6 s
  // buffer.
  Rng rng(31);
  for (int stride = 0; stride < 4; ++stride) {
    const double at = 0.05 + stride * 0.36;
    const double offsets[] = {0.0, 0.08, 0.17};
    for (int k = 0; k < 3; ++k) {
      Buffer hoof = thump(rng.range(70, 95), 0.035, 32 + uint64_t(stride * 3 + k), 0.9);
      mixIn(hoof, crack(0.008, 1200, 40 + uint64_t(stride * 3 + k)), 0, 0.35);
      mixIn(b, hoof, at + offsets[k], k == 2 ? 1.0 : 0.65);
    }
  }
  Buffer dust = filtered(whiteNoise(1.6, 33), Biquad::LowPass, 500);
  shape(dust, swell(0.2, 1.0, 0.4));
  mixIn(b, dust, 0, 0.15);
  return b;
}

Buffer zombie() {
  Rng rng(51);
  // The wobble phase is drawn from a fixed seed, so it is the same on every run.
  const double wobble = rng.range(0, 6);
  auto f0 = [=](double t) { return 82 - 12 * t + 6 * std::sin(kTwoPi * 3.1 * t + wobble); };
  Buffer b = voice(1.4, f0, {560, 950, 2300}, {420, 760, 2200}, 0.12, 0.6, 52);
  shape(b, [](double t) {
    return swell(0.25, 0.6, 0.5)(t) * (0.75 + 0.25 * std::sin(kTwoPi * 2.2 * t));
  });
  return b;
}

Buffer zombieInPain() {
  // The pitch rises from 150 to 255 Hz over the first 0.3 s, then falls 120 Hz per second from
  // that same value, so the curve has no jump.
  auto f0 = [](double t) { return t < 0.3 ? 150 + 350 * t : 255 - 120 * (t - 0.3); };
  Buffer b = voice(1.05, f0, {760, 1250, 2500}, {460, 850, 2300}, 0.15, 0.6, 61);
  shape(b, swell(0.05, 0.45, 0.5));
  return b;
}

Buffer humanDeath() {
  // The pitch rises from 240 to 290 Hz by 0.2 s, then falls; the 6.5 Hz vibrato depth grows with
  // t.
  auto f0 = [](double t) {
    const double base = t < 0.2 ? 240 + 250 * t : 290 - 160 * (t - 0.2);
    return base * (1 + 0.03 * std::sin(kTwoPi * 6.5 * t) * t);
  };
  Buffer b = voice(1.05, f0, {820, 1250, 2600}, {520, 900, 2400}, 0.05, 0.2, 71);
  shape(b, swell(0.03, 0.55, 0.45));
  return b;
}

Buffer panic() {
  // Several people crying out at once, voices wavering.
  Buffer b = silence(1.45);
  const double pitches[] = {420, 510, 360};
  const double starts[] = {0.0, 0.12, 0.25};
  // The voices start at 0, 0.12 and 0.25 s and last 1.15, 1.09 and 1.025 s, so the last one ends
  // at 1.275 s. Their gains are 1, 0.85 and 0.7, and their vibrato rates are 7, 8 and 9 Hz.
  for (int v = 0; v < 3; ++v) {
    const double p0 = pitches[v];
    auto f0 = [=](double t) {
      return p0 * (1 + 0.06 * std::sin(kTwoPi * (7 + v) * t)) * (1 - 0.15 * t);
    };
    Buffer cry = voice(1.15 - starts[v] * 0.5, f0, {900, 1500, 2800}, {700, 1800, 2900}, 0.06, 0.2,
                       81 + uint64_t(v));
    shape(cry, swell(0.04, 0.5, 0.45));
    mixIn(b, cry, starts[v], 1.0 - v * 0.15);
  }
  return b;
}

Buffer fireRain() {
  Buffer b = silence(1.85);
  // Fireballs falling, then the roar of the fire taking hold.
  Buffer fall = swept(
      whiteNoise(0.45, 91), Biquad::BandPass, [](double t) { return 3200 - 6000 * t; }, 2.5);
  shape(fall, swell(0.3, 0.05, 0.1));
  mixIn(b, fall, 0, 0.8);
  mixIn(b, thump(55, 0.12, 92, 1.0), 0.38, 1.0);
  Buffer roar = filtered(whiteNoise(1.5, 93), Biquad::LowPass, 450);
  Buffer hiss = filtered(whiteNoise(1.5, 94), Biquad::BandPass, 1800, 0.8);
  mixIn(roar, hiss, 0, 0.35);
  shape(roar, [](double t) {
    return swell(0.15, 0.9, 0.45)(t) *
           (0.75 + 0.25 * std::sin(kTwoPi * 3.7 * t) * std::sin(kTwoPi * 1.3 * t));
  });
  mixIn(b, roar, 0.32, 2.2);
  Rng rng(95);
  // 45 crackles at random times between 0.4 and 1.75 s, each with its own seed.
  for (int i = 0; i < 45; ++i)
    mixIn(b, crack(0.003, 1500, 96 + uint64_t(i)), 0.4 + rng.range(0, 1.35), rng.range(0.2, 0.7));
  return b;
}

Buffer shadowBolt() {
  Buffer b = silence(1.2);
  mixIn(b, crack(0.015, 3000, 101), 0, 0.9);
  // A dark, falling, distorted tone.
  Buffer tone = harmonicTone(
      1.0, [](double t) { return 320 * std::exp(-t * 3.2) + 45; }, 1.0);
  tone = filtered(tone, Biquad::LowPass, 900);
  // tanh after the low-pass adds distortion and keeps the tone within -1 .. 1 before its gain.
  for (double& s : tone) s = std::tanh(s * 2.5);
  shape(tone, strike(0.01, 0.35));
  mixIn(b, tone, 0.0, 0.6);
  mixIn(b, thump(42, 0.25, 102, 0.6), 0.05, 1.2);
  Buffer hiss = swept(
      whiteNoise(0.9, 103), Biquad::BandPass,
      [](double t) { return 2500 * std::exp(-t * 3) + 200; }, 2);
  shape(hiss, strike(0.005, 0.25));
  mixIn(b, hiss, 0, 0.5);
  return b;
}

Buffer teleport() {
  Buffer b = silence(1.35);
  const double notes[] = {880, 1109, 1319, 1760, 2217, 2637, 3520};
  // Seven notes start 85 ms apart and each lasts 0.7 s, so the last one ends at 1.21 s.
  for (int k = 0; k < 7; ++k) {
    Buffer n = partials(0.7, {notes[k], notes[k] * 2.01}, {1.0, 0.25}, {0.18, 0.08});
    shape(n, [](double t) { return 0.7 + 0.3 * std::sin(kTwoPi * 14 * t); });  // shimmer
    mixIn(b, n, k * 0.085, 0.6);
  }
  Buffer air = swept(
      whiteNoise(1.2, 111), Biquad::BandPass, [](double t) { return 2000 + 5000 * t; }, 4);
  shape(air, swell(0.4, 0.3, 0.5));
  mixIn(b, air, 0, 0.5);
  return b;
}

Buffer summonDemon() {
  Buffer b = silence(1.85);
  Buffer rumble = filtered(whiteNoise(1.8, 121), Biquad::LowPass, 120);
  shape(rumble, swell(0.8, 0.5, 0.5));
  mixIn(b, rumble, 0, 3.0);
  Buffer drone = harmonicTone(
      1.8, [](double t) { return 52 + 10 * t; }, 1.0);
  Buffer drone2 = harmonicTone(
      1.8, [](double t) { return 74 + 14 * t; }, 1.0);  // a tritone above: unease
  mixIn(drone, drone2, 0, 0.7);
  drone = swept(
      drone, Biquad::LowPass, [](double t) { return 200 + 500 * t; }, 1.2);
  shape(drone, swell(0.9, 0.4, 0.5));
  mixIn(b, drone, 0, 0.35);
  // The demon's growl as it arrives.
  Buffer growl = voice(
      0.7, [](double t) { return 62 - 15 * t; }, {450, 800, 2200}, {380, 700, 2100}, 0.2, 0.8, 122);
  for (double& s : growl) s = std::tanh(s * 3.0);
  shape(growl, swell(0.1, 0.3, 0.3));
  mixIn(b, growl, 1.1, 0.5);
  return b;
}

Buffer tada() {
  // Ta-ta-ta-daaa on a bright brass voice, ending in a major chord.
  Buffer b = silence(1.45);
  // Three short notes 0.13 s apart, then three 1.05 s notes together at 0.39 s with slight
  // vibrato, the top one loudest.
  mixIn(b, brass(392, 0.14, 0, 1), 0.00, 0.7);
  mixIn(b, brass(523, 0.14, 0, 2), 0.13, 0.7);
  mixIn(b, brass(659, 0.14, 0, 3), 0.26, 0.7);
  mixIn(b, brass(784, 1.05, 0.008, 4), 0.39, 0.8);
  mixIn(b, brass(523, 1.05, 0.006, 5), 0.39, 0.45);
  mixIn(b, brass(659, 1.05, 0.006, 6), 0.39, 0.45);
  return b;
}

Buffer march() {
  // Snare rudiment over a bass drum: rat-a-tat ... rat-a-tat-tat.
  Buffer b = silence(1.35);
  // A snare hit is band-passed noise plus a 190 Hz thump with no click of its own.
  auto snare = [](uint64_t seed) {
    Buffer s = filtered(whiteNoise(0.2, seed), Biquad::BandPass, 2800, 0.7);
    shape(s, strike(0.001, 0.045));
    mixIn(s, thump(190, 0.03, seed + 1, 0.0), 0, 0.8);
    return s;
  };
  const double hits[] = {0.0, 0.12, 0.18, 0.30, 0.6, 0.72, 0.78, 0.90, 1.02};
  // The first hit of each group, at 0 and 0.6 s, is at full gain and the rest at 0.6; the bass
  // drum lands on those same two times.
  for (int i = 0; i < 9; ++i)
    mixIn(b, snare(131 + uint64_t(i) * 2), hits[i], (i == 0 || i == 4) ? 1.0 : 0.6);
  mixIn(b, thump(58, 0.12, 151, 0.3), 0.0, 1.2);
  mixIn(b, thump(58, 0.12, 152, 0.3), 0.6, 1.2);
  return b;
}

Buffer newTurn() {
  // Two strokes of a bell, a fourth apart.
  auto bell = [](double f) {
    // Seven partials, including one an octave below the struck frequency, which rings longest (0.9
    // s).
    return partials(1.4, {f * 0.5, f, f * 1.19, f * 1.5, f * 2.0, f * 2.52, f * 2.66},
                    {0.5, 1.0, 0.55, 0.35, 0.45, 0.2, 0.18},
                    {0.9, 0.6, 0.45, 0.35, 0.3, 0.15, 0.12});
  };
  Buffer b = silence(1.8);
  mixIn(b, bell(660), 0.0, 1.0);
  mixIn(b, bell(495), 0.4, 0.9);
  return b;
}

Buffer production() {
  // A hunting horn: low call rising a fifth, warm and round.
  Buffer b = silence(1.5);
  // The cutoff opens from 1.5 to 5 times f over 100 ms. A tilt of 1.6 makes it darker than brass
  // at 1.2.
  auto horn = [](double f, double len) {
    Buffer h = harmonicTone(
        len, [=](double t) { return f * (1 + 0.004 * std::sin(kTwoPi * 5 * t)); }, 1.6);
    h = swept(
        h, Biquad::LowPass, [=](double t) { return f * (1.5 + 3.5 * std::min(1.0, t / 0.1)); },
        0.8);
    shape(h, swell(0.05, len - 0.3, 0.25));
    return h;
  };
  mixIn(b, horn(196, 0.4), 0.0, 0.8);
  mixIn(b, horn(294, 1.05), 0.38, 1.0);
  return b;
}

Buffer popCentreDamage() {
  // Timber splitting, a heavy fall, then rubble trickling down.
  Buffer b = silence(1.3);
  Buffer split = swept(
      whiteNoise(0.12, 141), Biquad::BandPass, [](double t) { return 1800 - 6000 * t; }, 1.5);
  shape(split, strike(0.002, 0.03));
  mixIn(b, split, 0, 1.0);
  mixIn(b, thump(50, 0.15, 142, 0.8), 0.03, 1.3);
  Buffer rumble = filtered(whiteNoise(1.0, 143), Biquad::LowPass, 300);
  shape(rumble, strike(0.02, 0.25));
  mixIn(b, rumble, 0.05, 1.2);
  Rng rng(144);
  for (int i = 0; i < 30; ++i) {
    // Raising the uniform value to 1.6 bunches the debris towards the start of 0.1 .. 1.1 s.
    const double at = 0.1 + std::pow(rng.uniform(), 1.6) * 1.0;
    Buffer bit = filtered(crack(0.006, 600, 145 + uint64_t(i)), Biquad::LowPass, 3000);
    // The (1.2 - at) factor fades later bits: a piece at 1.1 s gets only 0.1 of its random gain.
    mixIn(b, bit, at, rng.range(0.2, 0.6) * (1.2 - at));
  }
  return b;
}

Buffer shrineDamage() {
  // Stone cracking, then the shrine's wounded ringing bending downwards.
  Buffer b = silence(1.55);
  mixIn(b, crack(0.012, 1000, 161), 0, 1.0);
  mixIn(b, thump(70, 0.1, 162, 0.5), 0.0, 0.9);
  Buffer ring = silence(1.45);
  const double fs[] = {1320, 1995, 2760, 3980};
  const double as[] = {1.0, 0.7, 0.5, 0.3};
  // Each partial has its own phase accumulator, so its pitch can sink 6% per second smoothly.
  // Their decays shorten from 0.5 s to 0.26 s going up.
  for (int k = 0; k < 4; ++k) {
    double phase = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
      const double t = timeOf(i);
      phase += fs[k] * (1 - 0.06 * t) / kRate;
      ring[i] += as[k] * std::sin(kTwoPi * phase) * std::exp(-t / (0.5 - k * 0.08));
    }
  }
  shape(ring, [](double t) { return 0.75 + 0.25 * std::sin(kTwoPi * 6 * t); });
  mixIn(b, ring, 0.05, 0.35);
  Rng rng(163);
  for (int i = 0; i < 12; ++i)
    mixIn(b, crack(0.005, 1500, 164 + uint64_t(i)), 0.1 + rng.range(0, 0.6), rng.range(0.1, 0.35));
  return b;
}

Buffer workers() {
  // Hammer blows on a nail and plank, evenly paced.
  Buffer b = silence(1.35);
  // Blows come every 0.3 s, alternating 4% in pitch, and the last one is loudest.
  for (int k = 0; k < 4; ++k) {
    const double at = k * 0.3;
    const double pitch = k % 2 ? 1.04 : 1.0;
    Buffer blow = partials(0.3, {1850 * pitch, 2930 * pitch, 4400 * pitch}, {0.6, 0.4, 0.2},
                           {0.04, 0.03, 0.02});
    mixIn(blow, partials(0.2, {420 * pitch, 640 * pitch}, {1.0, 0.5}, {0.03, 0.02}), 0, 1.0);
    mixIn(blow, crack(0.003, 2000, 171 + uint64_t(k)), 0, 0.8);
    mixIn(b, blow, at, k == 3 ? 1.0 : 0.85);
  }
  return b;
}

Buffer demonDamage() {
  Buffer b = silence(0.95);
  mixIn(b, thump(48, 0.12, 181, 1.0), 0, 1.2);
  mixIn(b, crack(0.02, 400, 182), 0, 0.7);
  Buffer growl = voice(
      0.8, [](double t) { return 70 - 25 * t; }, {420, 780, 2100}, {360, 650, 2000}, 0.2, 0.8, 183);
  // A drive of 4.0 before tanh makes this growl harsher than the summoning one at 3.0.
  for (double& s : growl) s = std::tanh(s * 4.0);
  shape(growl, swell(0.04, 0.35, 0.35));
  mixIn(b, growl, 0.06, 0.6);
  return b;
}

// Finishing and writing ----------------------------------------------------

void finish(Buffer& b) {
  // Fade in and out so the first and last samples are silent.
  const size_t in = size_t(0.003 * kRate), out = size_t(0.02 * kRate);
  // Fades in linearly over 66 samples (3 ms) and out over the last 441 (20 ms), so the final
  // sample becomes exactly 0.
  for (size_t i = 0; i < b.size(); ++i) {
    double g = 1.0;
    if (i < in) g = double(i) / in;
    if (i + out > b.size()) g = std::min(g, double(b.size() - 1 - i) / out);
    b[i] *= g;
  }
  double peak = 0;
  for (double s : b) peak = std::max(peak, std::abs(s));
  // -1 dBFS is about 0.891 of full scale. An all-silent buffer has peak 0 and is left unscaled,
  // which avoids dividing by zero.
  const double target = std::pow(10.0, -1.0 / 20.0);
  if (peak > 0)
    for (double& s : b) s *= target / peak;
}

// Little-endian, low byte first, as the WAV format needs.
void put16(QByteArray& out, uint16_t v) {
  out.append(char(v & 0xFF));
  out.append(char(v >> 8));
}
void put32(QByteArray& out, uint32_t v) {
  put16(out, uint16_t(v & 0xFFFF));
  put16(out, uint16_t(v >> 16));
}

// Builds the 44-byte header. The RIFF size is 36 + data bytes, the byte rate is rate * 2 and the
// block align is 2 for 16-bit mono.
bool writeWav(const QString& path, const Buffer& b) {
  QByteArray data;
  const uint32_t bytes = uint32_t(b.size() * 2);
  data.append("RIFF");
  put32(data, 36 + bytes);
  data.append("WAVEfmt ");
  put32(data, 16);
  put16(data, 1);  // PCM
  put16(data, 1);  // mono
  put32(data, kRate);
  put32(data, kRate * 2);
  put16(data, 2);
  put16(data, 16);
  data.append("data");
  put32(data, bytes);
  // Samples are clamped to -1 .. 1 and scaled by 32767, so -1 becomes -32767.
  for (double s : b)
    put16(data, uint16_t(int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0))));
  QFile f(path);
  // Fails on an open error or on a short write.
  if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

bool writeSounds(const QString& dir) {
  struct Effect {
    const char* name;
    Buffer (*make)();
  };
  // Each name becomes the file name with .wav added.
  static const Effect effects[] = {
      {"arrow", arrow},
      {"cavattack", cavattack},
      {"demondam", demonDamage},
      {"firerain", fireRain},
      {"humandeath", humanDeath},
      {"march", march},
      {"newturn", newTurn},
      {"panic", panic},
      {"ping", ping},
      {"popcentredam", popCentreDamage},
      {"production", production},
      {"shadowbolt", shadowBolt},
      {"shrinedam", shrineDamage},
      {"summondemon", summonDemon},
      {"swords", swords},
      {"tada", tada},
      {"teleport", teleport},
      {"workers", workers},
      {"zombie", zombie},
      {"zombieinpain", zombieInPain},
  };
  // Failures are gathered with &=, so every effect is still written and the result is false if any
  // write failed.
  bool ok = true;
  for (const Effect& e : effects) {
    Buffer b = e.make();
    // Effects are built with some tail room; keep every one under two seconds.
    if (b.size() > size_t(1.95 * kRate)) b.resize(size_t(1.95 * kRate));
    finish(b);
    ok &= writeWav(dir + "/" + e.name + ".wav", b);
    std::printf("%-13s %.2f s\n", e.name, double(b.size()) / kRate);
  }
  return ok;
}

}  // namespace artgen
