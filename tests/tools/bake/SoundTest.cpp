/*
 * Bakes small sound, music and text sources and checks the decoded result by measurement: pitch,
 * peak, loudness and length. The first group works in a scratch folder and also covers
 * repeatability, string tables and error messages. The second bakes nothing and measures the .caf
 * and .mp3 files in the resource folder. Both rely on decoded() for interleaved samples and on
 * during() to cut out a stretch of time.
 */
#include <set>

#include "platform/media/audio/SoundFile.h"
#include "platform/storage/PropertyList.h"
#include "tests/tools/bake/Workshop.h"
#include "tools/bake/sound/Samples.h"
#include "tools/bake/sound/SoundJobs.h"
#include "tools/bake/text/TextJobs.h"

namespace tib::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads the whole file as 16-bit integers, shrinks the buffer to the count that read() returns,
// and scales by 1/32768, so that full scale is 1 and -16384 becomes -0.5. Channels stay
// interleaved, so a stereo result holds two values per frame.
Samples decoded(const std::filesystem::path& path, int channels) {
  SoundFile file = SoundFile::open(path).value();
  EXPECT_EQ(file.channels(), channels) << path;
  std::vector<int16_t> integers(file.frameCount() * file.channels());
  integers.resize(file.read(integers));
  Samples samples(integers.begin(), integers.end());
  amplify(samples, 1.0 / 32768);
  return samples;
}

// Times are in seconds. The span is not bounds-checked and points into the samples, so they must
// outlive it and reach as far as the stretch asked for.
std::span<const float> during(const Samples& samples, double from, double to, int channels = 1) {
  return std::span(samples).subspan(channels * sampleCount(from), channels * sampleCount(to - from));
}

// Counts upward zero crossings, one per cycle for a plain wave, and divides by the duration. Over
// 0.2 seconds one crossing more or less shifts the result by 5 Hz, hence the tolerance of 10 in
// the test below. Needs a non-empty mono span.
double pitchOf(std::span<const float> samples) {
  int crossings = 0;
  for (size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
  return 1.0 * crossings * sampleRate / static_cast<double>(samples.size());
}

class SoundBaking : public Workshop {
protected:
  std::vector<std::string> bake() {
    return bakeAll(options, {{"sound", planSound}, {"text", planText}}).errors;
  }
};

TEST_F(SoundBaking, NotesSoundInTuneInTimeAndAtTheirLevel) {
  const std::string layers =
      R"(layers = [{ wave = "sine", notes = "A4 - Bb5", step = 0.2, length = 0.2, decay = 0 }])";
  write("sounds/a.toml", "[loud]\n" + layers + "\n[soft]\nlevel = -6\n" + layers);
  ASSERT_THAT(bake(), IsEmpty());
  const Samples loud = decoded(options.output / "common/loud.caf", 1);
  // Three steps of 0.2 seconds, the middle one a rest. This must be an ASSERT, since the stretches
  // below reach to 0.6 seconds.
  ASSERT_EQ(loud.size(), sampleCount(0.6));
  EXPECT_NEAR(pitchOf(during(loud, 0, 0.2)), 440, 10);
  EXPECT_EQ(peak(during(loud, 0.2, 0.4)), 0);
  EXPECT_NEAR(pitchOf(during(loud, 0.4, 0.6)), 932, 10);
  // -6 decibels is a factor of 10^(-6/20), about 0.501.
  EXPECT_NEAR(peak(decoded(options.output / "common/soft.caf", 1)) / peak(loud), 0.5, 0.01);
}

TEST_F(SoundBaking, ATuneIsCutOnTheBeatAndRingsOnIntoItsStart) {
  write("music/a.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 46\nz c e | g e c |\n");
  ASSERT_THAT(bake(), IsEmpty());
  const Samples tune = decoded(options.output / "common/a.mp3", 2);
  // Six quarter notes at 90 a minute last 4 seconds; the factor 2 is for the channels.
  ASSERT_EQ(tune.size(), 2 * sampleCount(4));
  // The tune opens with a rest, so sound in its first moments can only be the last note ringing on
  // past the cut.
  EXPECT_GT(rootMeanSquare(during(tune, 0, 0.05, 2)), rootMeanSquare(during(tune, 3.95, 4, 2)) / 2);
}

TEST_F(SoundBaking, TheSameSourcesGiveTheSameBytes) {
  write("sounds/a.toml",
        R"(a.layers = [{ wave = "noise", length = 0.05, repeat = 3, step = 0.1, scatter = 1 }])");
  write("music/a.abc", "X:1\nM:2/4\nL:1/4\nK:C\n%%MIDI program 46\nc e |\n");
  ASSERT_THAT(bake(), IsEmpty());
  const std::string first = baked("common/a.caf") + baked("common/a.mp3");
  // With the output gone, the second bake has to produce both files again.
  std::filesystem::remove_all(options.output);
  bake();
  EXPECT_TRUE(baked("common/a.caf") + baked("common/a.mp3") == first);
}

TEST_F(SoundBaking, EachLanguageGetsAStringTable) {
  write("text/a.toml", "[hello]\nen = 'A & <b>'\nde = 'Grüße'\nfr = \"L'été\"\n");
  ASSERT_THAT(bake(), IsEmpty());
  for (const auto& [language, text] : {std::pair{"en", "A & <b>"}, {"de", "Grüße"}, {"fr", "L'été"}}) {
    const std::string file = options.output / (std::string("common/Strings_") + language + ".plist");
    EXPECT_EQ(readPropertyList(file)["hello"].asText(), text);
  }
}

TEST_F(SoundBaking, FaultsAreToldWithTheirLine) {
  const std::array<const char*, 3> faults[] = {
      {"sounds/a.toml", "[a]\nlayers = [\n{ wave = 'kazoo', length = 1 }]", "a.toml:3: unknown wave 'kazoo'"},
      {"sounds/a.toml", "[a]\nlayers = [{ wave = 'noise', lenght = 1 }]",
       "a.toml:2: 'lenght' has no meaning"},
      {"sounds/a.toml", "[a]\nlayers = [{ wave = 'sine', length = 1 }]", "a.toml:2: noise has no 'pitch'"},
      {"sounds/a.toml", "[a]\nlayers = [{ wave = 'sine', notes = 'H4' }]", "a.toml:2: 'H4' is not a note"},
      {"sounds/a.toml", "[a]\nlevel = nan", "a.toml:2: 'level' must be a number"},
      {"sounds/a.toml", "\n[a]", "a.toml:2: 'a' has no layers"},
      {"sounds/a.toml", "\n\n[a", "a.toml:3: "},
      {"music/a.abc", "X:1\nM:2/4\nL:1/4\nK:C\nc d | e f |\nc d e | f g |\n", "a.abc:6: "},
      {"music/a.abc", "", "a.abc:"},
      {"text/a.toml", "\n[a]\nen = 'x'\nfr = 'x'", "a.toml:2: 'a' has no text in 'de'"},
      {"text/a.toml", "[a]\nen = 'x'\nit = 'x'", "a.toml:3: unknown language 'it'"},
  };
  // ElementsAre with one matcher demands exactly one error, so each faulty source is removed
  // before the next is written. Messages that end in a colon pin only the file, or the file and
  // line.
  for (const auto& [file, source, message] : faults) {
    write(file, source);
    EXPECT_THAT(bake(), ElementsAre(HasSubstr(message)));
    std::filesystem::remove(options.sources / file);
  }
}

const std::filesystem::path shipped = TIB_RESOURCE_DIR;

TEST(ShippedSound, EffectsAreDistinctAudibleAndFreeOfClicks) {
  std::set<Samples> effects;
  for (const auto& file : filesBelow(shipped, ".caf")) {
    SCOPED_TRACE(file);
    const Samples effect = decoded(file, 1);
    EXPECT_GT(peak(effect), fromDecibels(-24));
    EXPECT_LT(peak(effect), fromDecibels(-3));
    // An effect has to start and end near silence to avoid a click; this one is exempt.
    if (file.stem() != "winScoreLoop") {
      EXPECT_LT(std::abs(effect.front()) + std::abs(effect.back()), 0.001);
    }
    // Insertion fails only if an earlier effect has exactly the same samples.
    EXPECT_TRUE(effects.insert(effect).second);
  }
  EXPECT_FALSE(effects.empty());
}

TEST(ShippedSound, TunesAreLongEquallyLoudAndLoopWithoutAGap) {
  const auto files = filesBelow(shipped, ".mp3");
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    const Samples tune = decoded(file, 2);
    const double seconds = static_cast<double>(tune.size()) / 2 / sampleRate;
    EXPECT_GE(seconds, 40);
    EXPECT_LT(peak(tune), fromDecibels(-3));
    EXPECT_NEAR(20 * std::log10(rootMeanSquare(asHeard(tune, 2))), -28, 1);
    EXPECT_GT(peak(during(tune, 0, 0.01, 2)), 0.001);
    EXPECT_GT(peak(std::span(tune).last(2 * sampleCount(0.01))), 0.001);
    // Compares the first channel of the last frame with that of the first, as a jump there would
    // be heard when the tune repeats.
    EXPECT_NEAR(tune[tune.size() - 2], tune[0], 0.005);
  }
  // Without this, a folder with no tunes would pass, as the loop would check nothing.
  EXPECT_FALSE(files.empty());
}

}  // namespace
}  // namespace tib::bake
