// Writes the game's placeholder sounds: short synthesised tones, chimes and noise
// bursts with soft envelopes, one 16-bit mono WAV per clip name, into the folder given
// on the command line. The output is the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "src/foundation/core/AtomicFile.h"

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

enum class Wave { Sine, Triangle, Soft };  // Soft: a rounded square (odd harmonics, gentle)

struct Buffer {
  std::vector<double> s;
  explicit Buffer(double seconds) : s(static_cast<size_t>(seconds * kRate) + 1, 0.0) {}
  double seconds() const { return static_cast<double>(s.size()) / kRate; }
};

// Attack ramp, then an exponential fall that reaches about -40 dB at the end.
double Envelope(double t, double dur, double attack) {
  if (t < 0 || t >= dur) return 0;
  if (t < attack) return t / attack;
  double k = 4.6 / std::max(1e-3, dur - attack);
  double e = std::exp(-k * (t - attack));
  double tail = std::min(1.0, (dur - t) / 0.005);  // no click at the very end
  return e * tail;
}

double Osc(Wave w, double phase) {
  switch (w) {
    case Wave::Sine: return std::sin(phase);
    case Wave::Triangle: return 2.0 / 3.14159265 * std::asin(std::sin(phase));
    case Wave::Soft: return std::tanh(3.0 * std::sin(phase)) * 0.8;
  }
  return 0;
}

// A tone gliding from f0 to f1 (exponentially), with optional vibrato.
void Tone(Buffer& b, double start, double dur, double f0, double f1, double amp, Wave w = Wave::Sine,
          double attack = 0.005, double vibHz = 0, double vibDepth = 0) {
  double phase = 0;
  size_t i0 = static_cast<size_t>(start * kRate);
  size_t n = static_cast<size_t>(dur * kRate);
  for (size_t i = 0; i < n && i0 + i < b.s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = f0 * std::pow(f1 / f0, t / dur);
    if (vibHz > 0) f *= 1.0 + vibDepth * std::sin(kTau * vibHz * t);
    phase += kTau * f / kRate;
    b.s[i0 + i] += amp * Envelope(t, dur, attack) * Osc(w, phase);
  }
}

// A bell: a few inharmonic partials that fade at different speeds.
void Bell(Buffer& b, double start, double dur, double f, double amp) {
  Tone(b, start, dur, f, f, amp, Wave::Sine, 0.002);
  Tone(b, start, dur * 0.6, f * 2.76, f * 2.76, amp * 0.35, Wave::Sine, 0.002);
  Tone(b, start, dur * 0.35, f * 5.4, f * 5.4, amp * 0.15, Wave::Sine, 0.001);
}

uint32_t g_noise = 22222;
double NoiseSample() {
  g_noise = g_noise * 1664525u + 1013904223u;
  return static_cast<double>(g_noise >> 8) / 8388608.0 - 1.0;
}

// Noise through a one-pole filter whose cutoff glides from c0 to c1 (Hz); highpass
// keeps what the lowpass removes.
void Noise(Buffer& b, double start, double dur, double amp, double c0, double c1, bool highpass = false,
           double attack = 0.003) {
  double low = 0;
  size_t i0 = static_cast<size_t>(start * kRate);
  size_t n = static_cast<size_t>(dur * kRate);
  for (size_t i = 0; i < n && i0 + i < b.s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double c = c0 * std::pow(c1 / c0, t / dur);
    double a = 1.0 - std::exp(-kTau * c / kRate);
    double x = NoiseSample();
    low += a * (x - low);
    double y = highpass ? x - low : low;
    b.s[i0 + i] += amp * Envelope(t, dur, attack) * y;
  }
}

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
// Semitones from A4 of a few notes.
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, C7 = 27;

void Arp(Buffer& b, double start, const std::vector<int>& notes, double step, double each, double amp,
         Wave w = Wave::Triangle) {
  for (size_t i = 0; i < notes.size(); ++i) {
    double f = Note(notes[i]);
    Tone(b, start + step * i, each, f, f, amp, w, 0.004);
    Tone(b, start + step * i, each * 0.7, f * 2, f * 2, amp * 0.2, Wave::Sine, 0.004);
  }
}

// A looping tune for the music channel: one chord a bar, its root held low and its
// notes picked upward `picks` times a bar; every note ends inside its bar, so the last
// bar runs out silent and the loop joins without a click.
void Tune(Buffer& b, double bar, const std::vector<std::vector<int>>& chords, int picks, double amp, Wave lead) {
  for (size_t i = 0; i < chords.size(); ++i) {
    const double t0 = bar * static_cast<double>(i);
    const auto& chord = chords[i];
    const double root = Note(chord.front() - 12);
    Tone(b, t0, bar * 0.96, root, root, amp * 0.55, Wave::Sine, 0.02);
    const double step = bar / picks;
    for (int k = 0; k < picks; ++k) {
      const int note = chord[static_cast<size_t>(k) % chord.size()] + (k >= static_cast<int>(chord.size()) ? 12 : 0);
      const double f = Note(note);
      Tone(b, t0 + step * k, step * 0.95, f, f, amp * 0.45, lead, 0.006);
      Tone(b, t0 + step * k, step * 0.6, f * 2, f * 2, amp * 0.08, Wave::Sine, 0.006);
    }
  }
}

struct Recipe {
  const char* name;
  double seconds;
  std::function<void(Buffer&)> make;
};

std::vector<Recipe> Recipes() {
  return {
      {"wrong", 0.32, [](Buffer& b) {
         Tone(b, 0.00, 0.14, 233, 220, 0.5, Wave::Soft, 0.006);
         Tone(b, 0.15, 0.17, 196, 185, 0.5, Wave::Soft, 0.006);
       }},
      {"jewel", 0.22, [](Buffer& b) {
         Tone(b, 0, 0.2, 1046, 1174, 0.5, Wave::Sine, 0.002);
         Tone(b, 0, 0.12, 2093, 2349, 0.15, Wave::Sine, 0.002);
         Noise(b, 0, 0.03, 0.12, 3000, 6000, true, 0.001);
       }},
      {"emptypotion", 0.28, [](Buffer& b) {
         Tone(b, 0.00, 0.12, 300, 620, 0.45, Wave::Sine, 0.004);
         Tone(b, 0.12, 0.14, 420, 820, 0.35, Wave::Sine, 0.004);
       }},
      {"treasurechest", 0.7, [](Buffer& b) {
         Noise(b, 0, 0.08, 0.25, 800, 300);
         Arp(b, 0.05, {C6, E6, G6, C7}, 0.08, 0.35, 0.3, Wave::Sine);
       }},
      {"magicball", 0.55, [](Buffer& b) {
         Tone(b, 0, 0.5, 660, 990, 0.4, Wave::Sine, 0.03, 9, 0.02);
         Tone(b, 0.05, 0.45, 1320, 1980, 0.15, Wave::Sine, 0.03, 9, 0.02);
       }},
      {"shell", 0.3, [](Buffer& b) {
         Noise(b, 0, 0.12, 0.5, 2500, 700);
         Tone(b, 0, 0.25, 520, 480, 0.25, Wave::Triangle, 0.002);
       }},
      {"quartz", 0.45, [](Buffer& b) { Bell(b, 0, 0.42, 1760, 0.4); }},
      {"harp", 0.6, [](Buffer& b) { Arp(b, 0, {C5, E5, G5, C6}, 0.06, 0.4, 0.32); }},
      {"amber_collect", 0.45, [](Buffer& b) {
         Bell(b, 0, 0.25, Note(E6), 0.3);
         Bell(b, 0.1, 0.33, Note(A5 + 12), 0.3);
       }},
      {"bubble_sfx2", 0.14, [](Buffer& b) {
         Tone(b, 0, 0.1, 380, 950, 0.5, Wave::Sine, 0.002);
         Noise(b, 0, 0.02, 0.1, 4000, 4000, true, 0.001);
       }},
      {"specialshow", 0.7, [](Buffer& b) {
         Tone(b, 0, 0.35, 440, 1320, 0.35, Wave::Triangle, 0.02);
         Arp(b, 0.25, {E6, G6, C7}, 0.06, 0.3, 0.2, Wave::Sine);
       }},
      {"sinker", 0.7, [](Buffer& b) { Arp(b, 0, {G5 + 12, E5 + 12, C6}, 0.12, 0.45, 0.3, Wave::Sine); }},
      {"water2", 0.55, [](Buffer& b) {
         Noise(b, 0, 0.5, 0.5, 1800, 400, false, 0.01);
         Tone(b, 0.02, 0.15, 500, 900, 0.15, Wave::Sine, 0.003);
         Tone(b, 0.12, 0.12, 650, 1100, 0.12, Wave::Sine, 0.003);
       }},
      {"ice", 0.32, [](Buffer& b) {
         Noise(b, 0, 0.2, 0.35, 5000, 2500, true, 0.001);
         Bell(b, 0, 0.3, 2093, 0.2);
       }},
      {"timebomb_ticking", 0.3, [](Buffer& b) {
         Tone(b, 0.00, 0.04, 1500, 1400, 0.45, Wave::Soft, 0.001);
         Tone(b, 0.15, 0.04, 1100, 1000, 0.45, Wave::Soft, 0.001);
       }},
      {"timebomb_explode", 0.9, [](Buffer& b) {
         Noise(b, 0, 0.85, 0.7, 1500, 120, false, 0.002);
         Tone(b, 0, 0.6, 110, 40, 0.5, Wave::Sine, 0.002);
       }},
      {"chameleon", 0.5, [](Buffer& b) { Tone(b, 0, 0.45, 520, 780, 0.4, Wave::Triangle, 0.02, 14, 0.05); }},
      {"trap", 0.2, [](Buffer& b) {
         Tone(b, 0, 0.12, 320, 260, 0.35, Wave::Soft, 0.001);
         Noise(b, 0, 0.06, 0.3, 3000, 1500, false, 0.001);
       }},
      {"cobra", 0.7, [](Buffer& b) { Noise(b, 0, 0.65, 0.45, 2500, 4500, true, 0.15); }},
      {"cobra_2", 0.25, [](Buffer& b) {
         Noise(b, 0, 0.05, 0.5, 2000, 800, false, 0.001);
         Tone(b, 0, 0.2, 260, 120, 0.4, Wave::Triangle, 0.001);
       }},
      {"stack", 0.15, [](Buffer& b) {
         Tone(b, 0, 0.13, 170, 95, 0.6, Wave::Sine, 0.001);
         Noise(b, 0, 0.03, 0.15, 900, 400, false, 0.001);
       }},
      {"silvercups", 0.5, [](Buffer& b) {
         Bell(b, 0, 0.45, Note(G5 + 12), 0.3);
         Bell(b, 0.05, 0.4, Note(D5 + 24), 0.2);
       }},
      {"ice_destroy", 0.6, [](Buffer& b) {
         Noise(b, 0, 0.35, 0.4, 6000, 2000, true, 0.001);
         Bell(b, 0.02, 0.3, 2637, 0.15);
         Bell(b, 0.09, 0.3, 3136, 0.12);
         Bell(b, 0.16, 0.35, 2349, 0.1);
       }},
      {"tnt bomb", 0.8, [](Buffer& b) {
         Noise(b, 0, 0.75, 0.75, 2500, 150, false, 0.001);
         Tone(b, 0, 0.5, 90, 35, 0.55, Wave::Sine, 0.001);
       }},
      {"electric", 0.55, [](Buffer& b) {
         Tone(b, 0, 0.5, 110, 130, 0.25, Wave::Soft, 0.01, 30, 0.08);
         Noise(b, 0, 0.5, 0.2, 3000, 5000, true, 0.01);
       }},
      {"stoneslab", 0.4, [](Buffer& b) {
         Noise(b, 0, 0.3, 0.55, 1200, 300, false, 0.001);
         Tone(b, 0, 0.2, 140, 80, 0.35, Wave::Sine, 0.001);
       }},
      {"brooch", 0.35, [](Buffer& b) { Bell(b, 0, 0.32, 1318, 0.35); }},
      {"cage", 0.45, [](Buffer& b) {
         Tone(b, 0, 0.4, 523, 523, 0.3, Wave::Sine, 0.001);
         Tone(b, 0, 0.3, 1231, 1231, 0.2, Wave::Sine, 0.001);
         Tone(b, 0, 0.2, 1873, 1873, 0.12, Wave::Sine, 0.001);
         Noise(b, 0, 0.04, 0.25, 4000, 2000, true, 0.001);
       }},
      {"firerocket", 0.65, [](Buffer& b) {
         Noise(b, 0, 0.6, 0.5, 300, 5000, false, 0.05);
         Tone(b, 0, 0.5, 300, 900, 0.12, Wave::Triangle, 0.05);
       }},
      {"item_hammer", 0.3, [](Buffer& b) {
         Tone(b, 0, 0.22, 240, 110, 0.55, Wave::Sine, 0.001);
         Noise(b, 0, 0.04, 0.35, 2500, 900, false, 0.001);
       }},
      // The score gauge's three stars, each a step higher.
      {"play_star1", 0.5, [](Buffer& b) { Arp(b, 0, {C6, E6}, 0.08, 0.35, 0.3, Wave::Sine); }},
      {"play_star2", 0.55, [](Buffer& b) { Arp(b, 0, {E6, G6}, 0.08, 0.38, 0.3, Wave::Sine); }},
      {"play_star3", 0.7, [](Buffer& b) { Arp(b, 0, {C6, E6, G6, C7}, 0.07, 0.4, 0.3, Wave::Sine); }},
      // The praise voices: brighter and longer as the turn's blocks grow.
      {"nice", 0.5, [](Buffer& b) { Arp(b, 0, {G5, C6}, 0.09, 0.3, 0.3); }},
      {"great", 0.6, [](Buffer& b) { Arp(b, 0, {E5, G5, C6}, 0.08, 0.32, 0.3); }},
      {"awesome", 0.7, [](Buffer& b) { Arp(b, 0, {C5, E5, G5, C6}, 0.07, 0.35, 0.3); }},
      {"brilliant", 0.85, [](Buffer& b) { Arp(b, 0, {C5, E5, G5, C6, E6}, 0.07, 0.4, 0.3); }},
      {"rainbowshow", 0.8, [](Buffer& b) { Arp(b, 0, {C5, E5, G5, C6, E6, G6}, 0.07, 0.4, 0.28, Wave::Sine); }},
      {"all_collect", 0.95, [](Buffer& b) {
         Arp(b, 0, {C5, E5, G5}, 0.1, 0.3, 0.28);
         Tone(b, 0.3, 0.6, Note(C6), Note(C6), 0.3, Wave::Triangle, 0.01);
         Tone(b, 0.3, 0.6, Note(E6), Note(E6), 0.15, Wave::Sine, 0.01);
       }},
      {"mission", 0.3, [](Buffer& b) {
         Bell(b, 0, 0.18, Note(G5 + 12), 0.3);
         Bell(b, 0.08, 0.22, Note(C7), 0.3);
       }},
      {"playscene_star", 0.6, [](Buffer& b) {
         Arp(b, 0, {G6, C7, E6 + 12}, 0.05, 0.3, 0.22, Wave::Sine);
         Noise(b, 0, 0.3, 0.08, 6000, 9000, true, 0.02);
       }},
      {"shuffler", 0.55, [](Buffer& b) {
         Noise(b, 0.00, 0.25, 0.4, 600, 4000, false, 0.08);
         Noise(b, 0.25, 0.28, 0.4, 4000, 600, false, 0.02);
       }},
      // The duel's cells changing hands: a bright pop upward when the player takes one,
      // a dull gulp downward when the opponent does.
      {"dailybubble", 0.3, [](Buffer& b) {
         Tone(b, 0, 0.12, 420, 1250, 0.45, Wave::Sine, 0.002);
         Bell(b, 0.08, 0.2, Note(E6), 0.25);
         Noise(b, 0, 0.03, 0.12, 4500, 4500, true, 0.001);
       }},
      {"makebubble", 0.32, [](Buffer& b) {
         Tone(b, 0, 0.18, 520, 190, 0.5, Wave::Sine, 0.004);
         Tone(b, 0.1, 0.2, 260, 150, 0.3, Wave::Triangle, 0.004, 18, 0.04);
       }},
      {"bonustime", 0.8, [](Buffer& b) {
         Arp(b, 0, {C5, G5, C6, E6, G6, C7}, 0.08, 0.3, 0.28, Wave::Triangle);
       }},
      // The music: a calm loop for the title and the map, a livelier one for play.
      {"mainscene", 8.0, [](Buffer& b) {  // C, A minor, F, G around middle C
         Tune(b, 2.0, {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}}, 4, 0.5, Wave::Triangle);
       }},
      {"playscene", 6.4, [](Buffer& b) {  // C, G, A minor, F an octave up, twice as busy
         Tune(b, 1.6, {{C5, E5, G5}, {-2, 2, D5}, {0, C5, E5}, {-4, 0, C5}}, 8, 0.45, Wave::Soft);
       }},
      {"createbonus", 0.35, [](Buffer& b) {
         Tone(b, 0, 0.08, 400, 900, 0.4, Wave::Sine, 0.002);
         Bell(b, 0.06, 0.28, 1568, 0.3);
       }},
      // The level's turns: a warning as five moves are left, a fall when they run out, a
      // low close when the level is lost, a swish as a ribbon crosses, a fanfare for a new item.
      {"moveleft", 0.4, [](Buffer& b) {
         Bell(b, 0, 0.16, Note(A5), 0.3);
         Bell(b, 0.18, 0.2, Note(A5), 0.3);
       }},
      {"outofmoves", 0.6, [](Buffer& b) { Arp(b, 0, {G5, E5, C5}, 0.12, 0.3, 0.3, Wave::Triangle); }},
      {"fail", 0.8, [](Buffer& b) {
         Tone(b, 0, 0.3, 392, 370, 0.4, Wave::Soft, 0.01);
         Tone(b, 0.3, 0.45, 330, 262, 0.4, Wave::Soft, 0.01);
       }},
      {"ribbonpop", 0.35, [](Buffer& b) { Noise(b, 0, 0.32, 0.3, 900, 5000, false, 0.03); }},
      {"panpare", 0.9, [](Buffer& b) { Arp(b, 0, {C5, E5, G5, C6, G5, C6}, 0.09, 0.35, 0.28, Wave::Triangle); }},
      // The popups: a rising pop as one opens, a falling one as it leaves, a short tick per button.
      {"popup", 0.22, [](Buffer& b) { Tone(b, 0, 0.2, 520, 1040, 0.4, Wave::Sine, 0.004); }},
      {"popdown", 0.22, [](Buffer& b) { Tone(b, 0, 0.2, 900, 450, 0.35, Wave::Sine, 0.004); }},
      {"button_click", 0.08, [](Buffer& b) { Tone(b, 0, 0.07, 1400, 1100, 0.35, Wave::Triangle, 0.001); }},
      // The level map's start of play: a bright two-note lift, fuller than a button tick.
      {"playbtn", 0.3, [](Buffer& b) { Arp(b, 0, {G5, C6}, 0.08, 0.2, 0.32, Wave::Triangle); }},
      // A cleared level: a bright swish as the ribbon unrolls, rockets bursting at three
      // pitches, a fanfare as the result opens and a chime per star, each a step higher.
      {"clearribbon", 0.7, [](Buffer& b) {
         Noise(b, 0, 0.4, 0.25, 700, 6000, false, 0.03);
         Arp(b, 0.15, {C5, G5, C6}, 0.08, 0.35, 0.25, Wave::Triangle);
       }},
      {"firework1", 0.45, [](Buffer& b) {
         Noise(b, 0, 0.06, 0.5, 3000, 800, false, 0.001);
         Noise(b, 0.05, 0.35, 0.2, 6000, 2500, true, 0.01);
       }},
      {"firework2", 0.45, [](Buffer& b) {
         Noise(b, 0, 0.06, 0.5, 3600, 1000, false, 0.001);
         Noise(b, 0.05, 0.35, 0.2, 7000, 3000, true, 0.01);
       }},
      {"firework3", 0.45, [](Buffer& b) {
         Noise(b, 0, 0.06, 0.5, 2400, 600, false, 0.001);
         Noise(b, 0.05, 0.35, 0.2, 5000, 2000, true, 0.01);
       }},
      {"clear", 1.1, [](Buffer& b) {
         Arp(b, 0, {C5, E5, G5, C6}, 0.1, 0.3, 0.28, Wave::Triangle);
         Tone(b, 0.4, 0.6, Note(C6), Note(C6), 0.25, Wave::Triangle, 0.01);
         Tone(b, 0.4, 0.6, Note(E6), Note(E6), 0.12, Wave::Sine, 0.01);
       }},
      {"starAchieved1", 0.5, [](Buffer& b) { Bell(b, 0, 0.45, Note(C6), 0.35); }},
      {"starAchieved2", 0.5, [](Buffer& b) { Bell(b, 0, 0.45, Note(E6), 0.35); }},
      {"starAchieved3", 0.7, [](Buffer& b) {
         Bell(b, 0, 0.45, Note(G6), 0.35);
         Bell(b, 0.1, 0.55, Note(C7), 0.25);
       }},
  };
}

void Put16(std::string& f, uint16_t v) {
  f.push_back(static_cast<char>(v & 0xff));
  f.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& f, uint32_t v) {
  for (int i = 0; i < 4; ++i) f.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
  double peak = 1e-9;
  for (double v : b.s) peak = std::max(peak, std::fabs(v));
  const double gain = 0.7 / peak;
  const uint32_t bytes = static_cast<uint32_t>(b.s.size() * 2);
  std::string f;
  f.reserve(44 + bytes);
  f += "RIFF";
  Put32(f, 36 + bytes);
  f += "WAVEfmt ";
  Put32(f, 16);
  Put16(f, 1);
  Put16(f, 1);
  Put32(f, kRate);
  Put32(f, kRate * 2);
  Put16(f, 2);
  Put16(f, 16);
  f += "data";
  Put32(f, bytes);
  for (double v : b.s) Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767))));
  std::string error;
  if (foundation::AtomicFile::Write(path.string(), f, error)) return true;
  std::cerr << "sound_synth: " << error << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sound_synth <output folder>\n";
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::cerr << "sound_synth: cannot create " << out << ": " << ec.message() << "\n";
    return 1;
  }
  int written = 0;
  for (const auto& r : Recipes()) {
    g_noise = 22222;
    Buffer b(r.seconds);
    r.make(b);
    if (!WriteWav(out / (std::string(r.name) + ".wav"), b)) {
      std::cerr << "sound_synth: cannot write " << r.name << "\n";
      return 1;
    }
    ++written;
  }
  std::cout << "sound_synth: " << written << " sounds in " << out.string() << "\n";
  return 0;
}
