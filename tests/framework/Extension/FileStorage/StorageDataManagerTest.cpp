/*
 * Exercises saving, loading, backups and set-aside copies, first on real files in a folder of this
 * process's own and then on files held in memory. A save passes through the file system last given
 * to LuFile::SetFileSystem; that setting is shared by the whole program, so a test that installs
 * its own must take it out before the object dies. Each record type lists its members in Fields()
 * and carries the alias under which the storage knows it. StorageTest covers plain records and
 * crashes, while StorageCheckTest registers a check that can refuse a file and looks at where the
 * refused bytes go.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Debug/LuTrace.h"
#include "framework/Extension/FileStorage/LuFile.h"
#include "framework/Extension/FileStorage/LuFileSystem.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "tests/framework/Extension/FileStorage/MemoryFiles.h"

namespace {

namespace fs = std::filesystem;
using Ludora::StorageDataManager;

struct Note {
    // The name RegisterClassAlias binds to this type in SetUp; a loaded file gives back a typed
    // Note only once that has happened.
    static constexpr std::string_view kQualifiedName = "Test.Storage::Note";
    std::string text;
    std::int32_t count = 0;

    // The table is a static constant, so the returned span stays valid after the call.
    static std::span<const Ludora::Field<Note>> Fields() {
        static constexpr Ludora::Field<Note> kFields[] = {Ludora::MakeField<&Note::text>("text"),
                                                          Ludora::MakeField<&Note::count>("count")};
        return kFields;
    }
};

// Same members, never registered.
struct LooseNote : Note {
    // Hides the name inherited from Note. Without it a LooseNote would pass under Note's
    // registered alias and the untyped case would not be tested.
    static constexpr std::string_view kQualifiedName = "Test.Storage::LooseNote";
    static std::span<const Ludora::Field<LooseNote>> Fields() {
        // The record type is spelled out because &Note::text is a pointer to a member of Note,
        // even when the record that holds it is a LooseNote.
        static constexpr Ludora::Field<LooseNote> kFields[] = {
            Ludora::MakeField<&Note::text, LooseNote>("text"),
            Ludora::MakeField<&Note::count, LooseNote>("count")};
        return kFields;
    }
};

// Fails the n-th write or rename the way a crash would: a write leaves half its bytes behind, a
// rename does not happen.
class CrashingFiles final : public Ludora::LuFileSystem {
  public:
    // failAt counts from 0, and writes and renames share the one counter; reads and Exists do not
    // count. A failAt beyond the last step never fails, which is how the crash test finds out that
    // it has tried them all.
    explicit CrashingFiles(int failAt) : failAt_(failAt) {}
    bool Exists(const std::string& p) override { return real().Exists(p); }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& p) override { return real().Read(p); }
    bool WriteDurably(const std::string& p, std::span<const std::uint8_t> bytes, std::string* why) override {
        // The counter moves on even when the step fails, so steps() includes the failed one.
        if (step_++ == failAt_) {
            // Half is rounded down, and the part really reaches the disk, so the next load or save
            // meets a truncated file under this name.
            real().WriteDurably(p, bytes.first(bytes.size() / 2), why);
            throw std::runtime_error("crash while writing");
        }
        return real().WriteDurably(p, bytes, why);
    }
    bool Rename(const std::string& from, const std::string& to, std::string* why) override {
        // Thrown before the real rename, so both names still hold what they held.
        if (step_++ == failAt_) throw std::runtime_error("crash while renaming");
        return real().Rename(from, to, why);
    }
    int steps() const { return step_; }

  private:
    // Asks for the default file system and not the installed one, which is this very object while
    // the crash test saves.
    static LuFileSystem& real() { return Ludora::LuFileSystem::Default(); }
    int failAt_;
    int step_ = 0;
};

class StorageTest : public ::testing::Test {
  protected:
    // Runs before every test. The process id in the folder name keeps test programs that run side
    // by side apart, and the folder is emptied first because the tests leave their files behind.
    void SetUp() override {
        StorageDataManager::RegisterClassAlias<Note>();
        const char* base = std::getenv("XDG_DATA_HOME");
        dir_ = fs::path(base ? base : fs::temp_directory_path().string()) / ("storage-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "vx.sav").string();
    }
    // Takes out any file system a test left installed, so the next test does not inherit it.
    void TearDown() override { Ludora::LuFile::SetFileSystem(nullptr); }

    static Note Make(const char* text, int count) { return Note{text, count}; }
    // Empty only when neither the file nor its backup could be used. As() throws for an object
    // without a registered alias, so this serves Note files alone.
    std::optional<Note> LoadNote(const std::string& path) const {
        auto stored = StorageDataManager::Load(path);
        if (!stored) return std::nullopt;
        return stored->As<Note>();
    }
    // Goes past the storage, so no backup is made and the bytes land exactly as given. The stream
    // is a temporary: it closes at the end of the statement, before a test reads the file back.
    void WriteRaw(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Bak() const { return StorageDataManager::BackupPath(path_); }

    fs::path dir_;
    std::string path_;
};

// The first save has nothing to back up, so no backup may appear; the second moves the first one's
// content there.
TEST_F(StorageTest, TheBackupHoldsThePreviousSave) {
    StorageDataManager::Save(Make("first", 1), path_);
    EXPECT_FALSE(fs::exists(Bak()));
    StorageDataManager::Save(Make("second", 2), path_);
    EXPECT_EQ(LoadNote(path_)->text, "second");
    EXPECT_EQ(LoadNote(Bak())->text, "first");
}

TEST_F(StorageTest, LoadFallsBackOnTheBackupForAMissingOrDamagedFile) {
    EXPECT_FALSE(StorageDataManager::Load(path_).has_value());  // neither file: a first start
    StorageDataManager::Save(Make("good", 1), Bak());
    ASSERT_TRUE(LoadNote(path_).has_value());  // the main file gone: the backup stands in
    EXPECT_EQ(LoadNote(path_)->text, "good");

    // An empty file, a broken one and a single byte must all lead to the backup. The cases are C
    // strings, so none of them can contain a zero byte.
    for (const char* damaged : {"", "\x0A\x0B\x01\x09", "\xFF"}) {
        WriteRaw(path_, damaged);
        ASSERT_TRUE(LoadNote(path_).has_value());
        EXPECT_EQ(LoadNote(path_)->text, "good");
    }
    // Load hides the read error behind the backup, so the file is read directly here to show that
    // the damage does raise one.
    try {
        Ludora::LuFile::Deserialize(path_, StorageDataManager::aliases());
        FAIL() << "a damaged file read as good";
    } catch (const std::runtime_error& e) {
        // rfind with position 0 can match only at the start, which makes it a test for the prefix.
        EXPECT_EQ(std::string(e.what()).rfind("LuFile.Deserialize error : ", 0), 0u) << e.what();
    }
    // With the backup gone and the main file still damaged, Load returns nothing instead of
    // throwing.
    fs::remove(Bak());
    EXPECT_FALSE(StorageDataManager::Load(path_).has_value());
    WriteRaw(Bak(), "\x09");
    std::vector<std::string> traced;
    // The sink holds a reference to the local vector, so it is removed right after the load and
    // before an ASSERT can leave the test early.
    Ludora::LuTrace::SetTraceSink([&traced](std::string_view line) { traced.emplace_back(line); });
    EXPECT_FALSE(StorageDataManager::Load(path_).has_value());
    Ludora::LuTrace::SetTraceSink({});
    ASSERT_EQ(traced.size(), 1u);  // the backup's error goes to the trace output
    EXPECT_NE(traced[0].find("LuFile.Deserialize error : "), std::string::npos) << traced[0];
}

// A save normally turns the present main file into the backup. Here that file is broken, and
// moving it would destroy the only good copy.
TEST_F(StorageTest, ADamagedFileNeverReplacesAGoodBackup) {
    StorageDataManager::Save(Make("good", 1), Bak());
    WriteRaw(path_, "\x0A\x0B");
    StorageDataManager::Save(Make("new", 2), path_);
    EXPECT_EQ(LoadNote(path_)->text, "new");
    EXPECT_EQ(LoadNote(Bak())->text, "good");
}

TEST_F(StorageTest, ACrashAtAnyStepOfASaveLosesNothing) {
    int steps = 0;
    // Each round rebuilds the same two saves, then lets step failAt of a third one fail. The loop
    // has no upper bound; it ends with the first save that gets through. With four steps, rounds 0
    // to 3 crash and round 4 completes.
    for (int failAt = 0;; ++failAt) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        StorageDataManager::Save(Make("older", 1), path_);
        StorageDataManager::Save(Make("old", 2), path_);
        CrashingFiles crashing(failAt);
        // Installed only after the two preparing saves, so that their steps are not counted.
        Ludora::LuFile::SetFileSystem(&crashing);
        bool crashed = false;
        try {
            StorageDataManager::Save(Make("new", 3), path_);
        } catch (const std::runtime_error&) {
            crashed = true;
        }
        // Taken out before the results are read, so the checks and the retry below work on the
        // plain disk.
        Ludora::LuFile::SetFileSystem(nullptr);
        if (!crashed) {
            steps = crashing.steps();
            EXPECT_EQ(LoadNote(path_)->text, "new");
            break;
        }
        SCOPED_TRACE(failAt);
        EXPECT_EQ(LoadNote(path_)->text, "old");  // the main file is untouched until the last step
        // Either text is right, depending on the step: a crash at step 0 or 1 comes before the
        // backup's rename and leaves "older", one at step 2 or 3 comes after it and leaves "old".
        std::string bak = LoadNote(Bak())->text;
        EXPECT_TRUE(bak == "older" || bak == "old") << bak;
        StorageDataManager::Save(Make("retry", 4), path_);  // the leftovers do not stand in the way
        EXPECT_EQ(LoadNote(path_)->text, "retry");
    }
    EXPECT_EQ(steps, 4);  // backup written and renamed, then the file written and renamed
}

// The message names the file the system refused and the system's reason, for the log line.
TEST_F(StorageTest, ASaveThatCannotWriteReportsTheFileAndTheReason) {
    // block puts the obstacle in place just before the save, and reason is the errno value whose
    // text the message must carry.
    struct Case {
        const char* name;
        std::string path;
        std::function<void()> block;
        int reason;
    };
    const std::string inFile = (dir_ / "file" / "vx.sav").string();
    // In the first case a non-empty folder already has the temporary file's name, so it cannot be
    // opened for writing. In the second, "file" is a plain file, so no path can lead through it.
    // The cases use different targets, so the first obstacle does not disturb the second case.
    const Case cases[] = {
        {"a folder where the temporary file must go", path_,
         [&] { fs::create_directories(path_ + ".tmp/blocked"); }, EISDIR},
        {"the folder replaced by a file", inFile, [&] { WriteRaw((dir_ / "file").string(), "x"); }, ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.block();
        try {
            StorageDataManager::Save(Make("x", 1), c.path);
            FAIL() << "the save reported success";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("LuFile.Serialize error : ", 0), 0u) << what;
            // The path named is the temporary file's, not the target's, because that is the one
            // the system refused.
            EXPECT_NE(what.find(c.path + ".tmp: " + std::strerror(c.reason)), std::string::npos) << what;
        }
        EXPECT_FALSE(fs::exists(c.path));
        EXPECT_FALSE(fs::exists(c.path + ".tmp.tmp"));
    }
}

// A damaged byte that still decodes gives a wrong value, not an error: the file's check catches it.
TEST_F(StorageTest, DamageThatStillDecodesFallsBackOnTheBackup) {
    StorageDataManager::Save(Make("good", 1), path_);
    StorageDataManager::Save(Make("later", 2), path_);
    std::optional<std::vector<std::uint8_t>> bytes = Ludora::LuFile::DeserializeByteArray(path_);
    std::string text(bytes->begin(), bytes->end());
    // The new text has the same length, so everything around it still decodes; only the content
    // differs from what was saved.
    text.replace(text.find("later"), 5, "lateR");
    WriteRaw(path_, text);
    EXPECT_EQ(LoadNote(path_)->text, "good");
    // The save has to notice this damage too: had it trusted the main file, "lateR" would now be
    // the backup in place of "good".
    StorageDataManager::Save(Make("new", 3), path_);
    EXPECT_EQ(LoadNote(Bak())->text, "good");
    EXPECT_EQ(LoadNote(path_)->text, "new");
}

TEST_F(StorageTest, TypedOnlyWhenTheAliasIsRegistered) {
    StorageDataManager::Save(Make("typed", 5), path_);
    auto typed = StorageDataManager::Load(path_);
    EXPECT_TRUE(typed->Is<Note>());

    LooseNote loose;
    loose.text = "loose";
    loose.count = 6;
    StorageDataManager::Save(loose, path_);
    auto untyped = StorageDataManager::Load(path_);
    EXPECT_EQ(untyped->alias(), "");
    // As() refuses even the type that was saved, since without a registered alias the object
    // carries no type. The members can still be read, by name into another record or one at a
    // time.
    EXPECT_THROW(untyped->As<LooseNote>(), std::runtime_error);
    EXPECT_EQ(untyped->MembersAs<Note>().count, 6);
    EXPECT_EQ(untyped->TextMember("text"), "loose");
}

// The copy's name is the file's name, a dot, the given label with each slash turned into an
// underscore, and ".kept". So "../9.9/0.0" becomes ".._9.9_0.0" and the copy stays in the same
// folder.
TEST_F(StorageTest, KeepAsideCopiesOnceUnderASafeName) {
    EXPECT_EQ(StorageDataManager::KeepAside(path_, "9.9.0.0"), "");  // nothing to keep
    StorageDataManager::Save(Make("from a newer release", 1), path_);
    std::string kept = StorageDataManager::KeepAside(path_, "../9.9/0.0");
    EXPECT_EQ(fs::path(kept).parent_path(), dir_);
    EXPECT_EQ(fs::path(kept).filename(), "vx.sav..._9.9_0.0.kept");
    // Replaces the main file between two calls with the same label. The second call returns the
    // same name but must not copy again, or the newer release's data would be overwritten.
    StorageDataManager::Save(Make("this release", 2), path_);
    EXPECT_EQ(StorageDataManager::KeepAside(path_, "../9.9/0.0"), kept);  // the first copy stays
    EXPECT_EQ(LoadNote(kept)->text, "from a newer release");
}

// A record whose files a loader judges by their text, as the game's loader judges a profile.
struct Judged : Note {
    // An alias apart from Note's, because the check registered for this type stays registered for
    // the tests that follow.
    static constexpr std::string_view kQualifiedName = "Test.Storage::Judged";
    static std::span<const Ludora::Field<Judged>> Fields() {
        static constexpr Ludora::Field<Judged> kFields[] = {Ludora::MakeField<&Note::text, Judged>("text"),
                                                            Ludora::MakeField<&Note::count, Judged>("count")};
        return kFields;
    }
};

Judged MakeJudged(const char* text) {
    Judged j;
    j.text = text;
    return j;
}

// The record's own text picks the verdict, so a test steers the check by what it saves. A default
// verdict accepts the file, which is also what a record without a text gets.
Ludora::LuVerdict JudgeByText(const Ludora::LuStoredObject& stored) {
    const std::string text = stored.TextMember("text").value_or("");
    if (text == "damaged") return Ludora::LuVerdict::Damaged("said so");
    if (text == "newer") return Ludora::LuVerdict::Newer("9.0");
    if (text == "throws") throw std::runtime_error("the check threw");
    return {};
}

// Has no TearDown for the file system: each test creates a MemoryFiles, which installs itself and
// uninstalls itself when it goes out of scope. That object must exist before the first save, or
// kPath would be looked up on the disk.
class StorageCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StorageDataManager::RegisterClassAlias<Judged>();
        StorageDataManager::RegisterCheck<Judged>(JudgeByText);
    }
    // Gives an empty text both for no file and for no member, so it only suits checks that expect
    // some text.
    static std::string TextOf(const std::string& path) {
        auto stored = StorageDataManager::Load(path);
        return stored ? stored->TextMember("text").value_or("") : "";
    }
    static constexpr const char* kPath = "/store/note";
    std::string bak_ = StorageDataManager::BackupPath(kPath);
};

TEST_F(StorageCheckTest, ARefusedFileIsKeptAsideAndNeverBecomesTheBackup) {
    struct Case {
        const char* text;
        Ludora::LuVerdict::Kind kind;
        // Compared as a prefix, since the name of a damaged copy continues after the dash.
        const char* keptAs;
    };
    const Case cases[] = {{"damaged", Ludora::LuVerdict::Kind::Damaged, "/store/note.damaged-"},
                          {"throws", Ludora::LuVerdict::Kind::Damaged, "/store/note.damaged-"},
                          {"newer", Ludora::LuVerdict::Kind::Newer, "/store/note.9.0.kept"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::MemoryFiles files;
        StorageDataManager::Save(MakeJudged("good"), kPath);
        // Saving a record that the check would refuse still succeeds. It also makes "good" the
        // backup, which the load below has to fall back on.
        StorageDataManager::Save(MakeJudged(c.text), kPath);
        const auto refusedBytes = files.files.at(kPath);

        // This form of Load also tells which file the object came from and lists each refused file
        // with its verdict and the place of its copy. A check that throws counts as a verdict of
        // damaged.
        Ludora::LuLoaded loaded = StorageDataManager::Load(kPath, JudgeByText);
        EXPECT_EQ(loaded.from, bak_);
        EXPECT_EQ(loaded.object->TextMember("text"), "good");
        ASSERT_EQ(loaded.refused.size(), 1u);
        EXPECT_EQ(loaded.refused[0].path, kPath);
        EXPECT_EQ(loaded.refused[0].verdict.kind, c.kind);
        EXPECT_EQ(loaded.refused[0].kept.rfind(c.keptAs, 0), 0u) << loaded.refused[0].kept;
        EXPECT_EQ(files.files.at(loaded.refused[0].kept), refusedBytes);

        // The refused file is still at kPath when this save starts. It must not push "good" out of
        // the backup, and as Load already kept it, no second copy may appear.
        StorageDataManager::Save(MakeJudged("next"), kPath);
        EXPECT_EQ(TextOf(bak_), "good");
        EXPECT_EQ(TextOf(kPath), "next");
        EXPECT_EQ(files.Kept(), std::vector<std::string>{loaded.refused[0].kept});  // one copy, not two
    }
}

// Overwriting a refused file that could not be kept would lose it: the save fails instead.
TEST_F(StorageCheckTest, ASaveThatCannotKeepARefusedFileLeavesItInPlace) {
    // Refuses every path that contains ".kept", which includes the copy's temporary name, and lets
    // all other writes through. So keeping the file aside is the one step that fails.
    struct NoRoomForCopies : test::MemoryFiles {
        bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes, std::string* why) override {
            if (path.find(".kept") != std::string::npos)
                throw std::runtime_error("cannot write " + path + ": full");
            return MemoryFiles::WriteDurably(path, bytes, why);
        }
    };
    NoRoomForCopies files;
    // The store is still empty, so this first save has no earlier file to judge or keep.
    StorageDataManager::Save(MakeJudged("damaged"), kPath);
    const auto refusedBytes = files.files.at(kPath);
    try {
        StorageDataManager::Save(MakeJudged("next"), kPath);
        FAIL() << "the save overwrote a file it could not keep";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(".kept.tmp: full"), std::string::npos) << e.what();
    }
    EXPECT_EQ(files.files.at(kPath), refusedBytes);
}

}  // namespace
