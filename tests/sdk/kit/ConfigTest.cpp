/*
 * Feeds the services configuration, the knobs and the identifier shortening with good, broken and
 * hostile input, and checks the values handed back together with the log lines. Both loaders go
 * through the same kHostileFiles table and must give the same reason for each file. A refused
 * override makes the load return false, logs one error and leaves the values already in force.
 * Trouble with a single field is logged once however often it is read, and configured values must
 * stay out of the log.
 */
#include "sdk/kit/Config.h"

#include <sys/stat.h>

#include <functional>

#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"
#include "sdk/SdkTest.h"

using namespace sdktest;
using kit::Config;

namespace {

class ConfigTest : public SdkTest {
 protected:
  void SetUp() override {
    // The base set-up goes first because the steps below build on dataDir and replace a field of
    // the shared Env.
    SdkTest::SetUp();
    content = dataDir / "content";
    kit::Env::Current().contentDir = content.string();
    // The empty "rewarded" and the numeric "mrec" are deliberate: they feed the cases for empty
    // and non-text fields.
    WriteText(content / "config/services.json",
              R"({"adA": {"appId": "shipped-app-0001", "units": {"banner": "shipped-banner-0002", "rewarded": ""}},
                  "adB": {"sdkKey": "shipped-sdk-key-0003", "units": {"mrec": 7}}})");
  }
  fs::path content;
};

TEST_F(ConfigTest, OverrideComesFromFlagThenEnvironmentThenUserConfigAndReplacesOnlyItsFields) {
  const fs::path flagFile = dataDir / "flag.json";
  const fs::path envFile = dataDir / "env.json";
  const fs::path xdgHome = dataDir / "xdg";
  WriteText(flagFile, R"({"adA": {"units": {"banner": "flag-banner-0004"}}})");
  WriteText(envFile, R"({"adA": {"units": {"banner": "env-banner-0005"}}})");
  WriteText(xdgHome / "herotown/services.json", R"({"adA": {"units": {"banner": "xdg-banner-0006"}}})");

  struct Case {
    bool flag, env, xdg;
    const char* banner;
  };
  // Each row switches off the strongest source of the row before, so the next one in line has to
  // win. Every file carries a different banner text, which tells where the result came from.
  const Case cases[] = {
      {true, true, true, "flag-banner-0004"},
      {false, true, true, "env-banner-0005"},
      {false, false, true, "xdg-banner-0006"},
      {false, false, false, "shipped-banner-0002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner);
    ScopedEnv env("GAME_SERVICES_CONFIG", c.env ? envFile.c_str() : nullptr);
    // With xdg off the variable points at a directory that does not exist, so a real user file on
    // the machine running the tests cannot slip in.
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg ? xdgHome.c_str() : (dataDir / "no-such-dir").c_str());
    log.Clear();
    EXPECT_TRUE(Config::Load(c.flag ? flagFile.string() : ""));
    EXPECT_EQ(Config::Get("adA.units.banner"), c.banner);
    EXPECT_EQ(Config::Get("adA.appId"), "shipped-app-0001");  // untouched by the override
    EXPECT_EQ(Config::Get("adB.sdkKey"), "shipped-sdk-key-0003");
    // In the last row no override exists at all, which is no error; a missing file that was named
    // explicitly is one, as the next test shows.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
  }
}

TEST_F(ConfigTest, MalformedOrMissingNamedOverrideIsLoggedAndShippedValuesStay) {
  const fs::path bad = dataDir / "bad.json";
  WriteText(bad, "{\n  \"adA\": {\"units\": {\"banner\": \"leaked-secret-9999\"\n");  // unterminated
  EXPECT_FALSE(Config::LoadFiles(Config::ShippedPath(), bad.string()));
  EXPECT_EQ(Config::Get("adA.units.banner"), "shipped-banner-0002");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[kit:config] services override " + bad.string() +
                                                        " is not valid JSON (line 3); using the shipped values"))
      << log.Dump();

  // Valid JSON, but fields can only be laid over an object, so the top-level type needs its own
  // check and message.
  const fs::path array = dataDir / "array.json";
  WriteText(array, "[1, 2]");
  EXPECT_FALSE(Config::LoadFiles(Config::ShippedPath(), array.string()));
  EXPECT_TRUE(log.Contains("[kit:config] services override " + array.string() +
                           " is not a JSON object; using the shipped values"));

  const fs::path absent = dataDir / "absent.json";
  EXPECT_FALSE(Config::Load(absent.string()));
  EXPECT_TRUE(log.Contains("[kit:config] services override not found: " + absent.string() +
                           "; using the shipped values"));
  EXPECT_EQ(Config::Get("adA.units.banner"), "shipped-banner-0002");
  // JSON parser messages tend to quote the text they stopped at, which here could be a key, so the
  // log may give the file and line but not the content.
  EXPECT_EQ(log.Dump().find("leaked-secret"), std::string::npos);
}

TEST_F(ConfigTest, MissingEmptyOrNonTextFieldGivesEmptyAndOneLineNamingItNeverTheValue) {
  // Nothing in this test calls Load: the first Get does the loading and looks for overrides, so
  // both variables have to be pinned before it.
  ScopedEnv env("GAME_SERVICES_CONFIG", nullptr);
  ScopedEnv xdg("XDG_CONFIG_HOME", (dataDir / "none").c_str());
  struct Case {
    const char* field;
    const char* line;
  };
  // The last row steps below a text value: appId is a string and has no members, so the path
  // counts as missing, not as a wrong type.
  const Case cases[] = {
      {"adA.units.interstitial", "[kit:config] services.json: 'adA.units.interstitial' is missing"},
      {"adA.units.rewarded", "[kit:config] services.json: 'adA.units.rewarded' is empty"},
      {"adB.units.mrec", "[kit:config] services.json: 'adB.units.mrec' is not a text value"},
      {"adA.appId.deeper", "[kit:config] services.json: 'adA.appId.deeper' is missing"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Config::Get(c.field), "");
    EXPECT_EQ(Config::Get(c.field), "");  // asked again: no second line
    EXPECT_EQ(log.Count(c.line), 1) << log.Dump();
  }
  EXPECT_EQ(Config::Get("adA.units.banner"), "shipped-banner-0002");  // loaded on first use
  EXPECT_EQ(log.Dump().find("shipped-"), std::string::npos);
}

TEST(Redact, ShowsOnlyTheLastFourCharactersOfLongEnoughIdentifiers) {
  const std::string e = "\xE2\x80\xA6";
  struct Case {
    std::string id, shown;
  };
  // Four characters are shown only if they are at most half: 4 of 8 pass, 4 of 7 do not. The last
  // row has eight two-byte characters and keeps four of them, 8 bytes; counting bytes would keep
  // only two.
  const Case cases[] = {
      {"ca-app-pub-3940256099942544/1033173712", e + "3712"},
      {"12345678", e + "5678"},
      {"1234567", e},  // would show more than half
      {"", e},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", e + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::Redact(c.id), c.shown) << c.id;
}

class KnobsTest : public SdkTest {};

TEST_F(KnobsTest, ShippedFileHoldsEveryKnobTheKitsRead) {
  // A knob missing here would silently fall back to a default in code.
  const char* numbers[] = {"adsim.seed",        "adsim.latencyMs.min",          "adsim.latencyMs.max",
                           "adsim.fillRate",    "adsim.timeoutRate",            "adsim.showFailRate",
                           "adsim.initMs",      "adsim.closeAfterSeconds.interstitial",
                           "adsim.closeAfterSeconds.appOpen", "adsim.closeAfterSeconds.rewarded",
                           "adsim.rewardSeconds", "adsim.autoCloseSeconds",     "adsim.clickAwaySeconds",
                           "adsim.bannerRefreshSeconds", "adsim.revenueSpread", "adsim.ecpm.interstitial",
                           "adsim.ecpm.rewarded", "adsim.ecpm.appOpen",          "adsim.ecpm.banner",
                           "adsim.ecpm.mrec",   "adsA.expirySeconds",           "adsA.appOpenExpirySeconds",
                           "anaA.dependencyMs", "anaA.dependencyStatus",        "anaB.initMs",
                           "anaB.initCode",     "svc.initMs",                   "wd.stallSeconds",
                           "wd.pollMs"};
  // The results are ignored: a knob that is missing or has the wrong type shows up as a warning or
  // error, counted below. A knob newly read by a kit has to be added to this list to be covered.
  for (const char* n : numbers) kit::Knobs::Number(n, -12345);
  kit::Knobs::Bool("adsim.pauseGameWhileShowing", false);
  kit::Knobs::Bool("adsim.simulateFocusChange", false);
  kit::Knobs::Bool("svc.fail", true);
  kit::Knobs::Text("svc.failMessage", "");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0) << log.Dump();
  EXPECT_DOUBLE_EQ(kit::Knobs::Number("adsim.fillRate", 0), 0.9);
  // The fallback of 0 differs from the expected 200, so the value must come from the loaded knobs.
  EXPECT_EQ(kit::Knobs::Int("anaA.dependencyMs", 0), 200);
  EXPECT_TRUE(kit::Knobs::Json("adsA.mediationAdapters").is_object());
}

TEST_F(KnobsTest, MalformedFileOrWrongTypeFallsBackToTheKitDefaultWithOneLine) {
  const fs::path bad = dataDir / "kits.json";
  WriteText(bad, R"({"anaA": {"dependencyMs": 50,)");
  EXPECT_FALSE(kit::Knobs::Load(bad.string()));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
  EXPECT_EQ(kit::Knobs::Int("anaA.dependencyMs", 200), 200);

  WriteText(bad, R"({"anaA": {"dependencyMs": "soon"}})");
  // Loading succeeds since the file is well-formed; the wrong type only comes to light when the
  // knob is read as an integer.
  EXPECT_TRUE(kit::Knobs::Load(bad.string()));
  EXPECT_EQ(kit::Knobs::Int("anaA.dependencyMs", 200), 200);
  EXPECT_EQ(kit::Knobs::Int("anaA.dependencyMs", 200), 200);
  EXPECT_EQ(log.Count("[kit:knobs] kits.json: 'anaA.dependencyMs' is not an integer; using 200"), 1) << log.Dump();

  // A value set at run time takes the place of the unusable one from the file.
  kit::Knobs::Set("anaA.dependencyMs", 75);
  EXPECT_EQ(kit::Knobs::Int("anaA.dependencyMs", 200), 75);
}

// Override files that once aborted, overflowed the stack, grew memory without end or blocked
// start-up: each is refused with one line naming it and why, and the shipped values stay.
struct HostileFile {
  const char* name;
  // Creates the file under dir and returns its path. It is a function because the table is built
  // before any test has a data directory.
  std::function<fs::path(const fs::path& dir)> make;
  // Follows "is " in the messages of both loaders, so a change of wording has to be made in both.
  const char* problem;
};

const HostileFile kHostileFiles[] = {
    {"overflowing number", [](const fs::path& d) {
       // A double ends near 1.8e308, so 1e400 is correct JSON syntax with a value that cannot be
       // held. The JSON library reports that with a different exception type than a syntax error.
       WriteText(d / "big.json", R"({"adA": {"units": {"banner": 1e400}}})");
       return d / "big.json";
     }, "not valid JSON (a number out of range)"},
    {"deep nesting", [](const fs::path& d) {
       // The brackets balance and the text is well-formed, so only the depth limit can refuse it.
       WriteText(d / "deep.json", "{\"adA\": " + std::string(60000, '[') + std::string(60000, ']') + "}");
       return d / "deep.json";
     }, "nested deeper than 32 levels"},
    {"FIFO", [](const fs::path& d) {
       // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so the
       // file type has to be checked before a blocking open.
       mkfifo((d / "fifo.json").c_str(), 0600);
       return d / "fifo.json";
     }, "not a regular file"},
    {"/dev/zero", [](const fs::path&) { return fs::path("/dev/zero"); }, "not a regular file"},
    {"past the size cap", [](const fs::path& d) {
       // The padding alone is 1,048,577 bytes, one more than 1 MiB; the JSON around it adds a few
       // more.
       WriteText(d / "huge.json", "{\"pad\": \"" + std::string((1 << 20) + 1, 'x') + "\"}");
       return d / "huge.json";
     }, "larger than 1 MiB"},
};

TEST_F(ConfigTest, AHostileOverrideIsRefusedWithItsNameAndReasonAndTheShippedValuesStay) {
  for (const HostileFile& h : kHostileFiles) {
    SCOPED_TRACE(h.name);
    const fs::path file = h.make(dataDir);
    log.Clear();
    EXPECT_FALSE(Config::LoadFiles(Config::ShippedPath(), file.string()));
    EXPECT_EQ(Config::Get("adA.units.banner"), "shipped-banner-0002");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[kit:config] services override " + file.string() + " is " +
                                                          h.problem + "; using the shipped values"))
        << log.Dump();
  }
}

TEST_F(KnobsTest, AHostileKitsOverrideIsRefusedWithItsNameAndReasonAndChangesNothing) {
  // Set at run time and not from a file, to show that a refused override leaves such values alone
  // too.
  kit::Knobs::Set("wd.pollMs", 250);
  for (const HostileFile& h : kHostileFiles) {
    SCOPED_TRACE(h.name);
    const fs::path file = h.make(dataDir);
    log.Clear();
    EXPECT_FALSE(kit::Knobs::LoadOverride(file.string()));
    EXPECT_EQ(kit::Knobs::Int("wd.pollMs", 0), 250);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[kit:knobs] kits override " + file.string() + " is " + h.problem + "; ignored"))
        << log.Dump();
  }
}

}  // namespace
