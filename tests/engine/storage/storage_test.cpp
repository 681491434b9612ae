/*
 * Checks the settings store and the save files against a real folder on disk, and against a file
 * system that fails a chosen operation. A test writes through one object, then reads the result
 * back through a newly built one or straight from the disk, so that a value held in memory can't
 * pass for a stored one. Damage is made by rewriting a file's bytes behind the store's back. The
 * last test is about timing: it outruns the disk and watches the process's open descriptors.
 */
#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include "engine/storage/faulty_files.h"
#include "engine/storage/save_files.h"
#include "engine/storage/sealed.h"
#include "engine/storage/settings.h"
#include "support/engine_fixture.h"

using namespace testing_support;

namespace {

class StorageTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which
    // goes again when the test ends.
    TempFolder folder{"storage"};
    engine::DiskFileSystem disk;
};

TEST_F(StorageTest, SettingsKeepEachKindAndSurviveAReopen) {
    {
        // The inner block ends this store before the file is opened again, so the second store can
        // only know what Save wrote.
        engine::StoredSettings s(disk, folder.File("settings"));
        s.SetInt("count", 3);
        s.SetFloat("ltv", 0.1f);
        s.SetString("name", "door");
        EXPECT_EQ(s.GetInt("name", 7), 7);                               // another kind reads as the default
        EXPECT_FALSE(std::filesystem::exists(folder.File("settings")));  // nothing written until Save
        ASSERT_TRUE(s.Save());
    }
    engine::StoredSettings again(disk, folder.File("settings"));
    EXPECT_EQ(again.GetInt("count"), 3);
    EXPECT_EQ(again.GetFloat("ltv"), 0.1f);
    EXPECT_EQ(again.GetString("name"), "door");
    again.DeleteKey("count");
    EXPECT_FALSE(again.HasKey("count"));
}

TEST_F(StorageTest, SettingsAreSavedAtPauseAndQuit) {
    engine::StoredSettings s(disk, folder.File("settings"));
    s.Attach(Engine());
    s.SetInt("a", 1);
    Engine().Pause(true);
    EXPECT_EQ(engine::StoredSettings(disk, folder.File("settings")).GetInt("a"), 1);
    // Changed after the pause has already saved 1, so reading 2 below proves that Quit saves by
    // itself.
    s.SetInt("a", 2);
    Engine().Quit();
    EXPECT_EQ(engine::StoredSettings(disk, folder.File("settings")).GetInt("a"), 2);
}

TEST_F(StorageTest, ADamagedSettingsFileIsSetAsideAndDefaultsAreUsed) {
    {
        engine::StoredSettings s(disk, folder.File("settings"));
        s.SetInt("a", 5);
        s.Save();
    }
    std::string bytes = disk.Read(folder.File("settings"));
    // Flips the lowest bit of the last byte. The length stays the same, so the damage has to be
    // found from the content.
    bytes.back() ^= 1;
    disk.Write(folder.File("settings"), bytes);
    // Opening is enough to move the bad file to "settings-damaged" and log one error. The store
    // then acts as if empty, so the caller's default of -1 comes back.
    engine::StoredSettings s(disk, folder.File("settings"));
    EXPECT_EQ(s.GetInt("a", -1), -1);
    EXPECT_TRUE(std::filesystem::exists(folder.File("settings-damaged")));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "damaged"), 1);
}

TEST_F(StorageTest, AFailedSettingsWriteKeepsTheOldFileAndTheValues) {
    {
        engine::StoredSettings s(disk, folder.File("settings"));
        s.SetInt("a", 1);
        s.Save();
    }
    for (Fault fault : {Fault::IoError, Fault::DiskFull, Fault::PartialWrite}) {
        engine::StoredSettings reader(disk, folder.File("settings"));
        // A new instance for each fault, since its count runs on and it fires once. Exists isn't
        // counted, but a Read while the store is being opened would be operation 1 and take the
        // fault meant for the write.
        FaultyFileSystem faulty(1, fault);  // the write of the temporary fails
        engine::StoredSettings s(faulty, folder.File("settings-other"));
        s.SetInt("a", 2);
        EXPECT_FALSE(s.Save()) << FaultName(fault);
        EXPECT_TRUE(s.Dirty());
        EXPECT_EQ(s.GetInt("a"), 2);
        EXPECT_FALSE(std::filesystem::exists(folder.File("settings-other")));
        // PartialWrite really leaves half the bytes on disk before it throws, so the store has to
        // remove them. That removal is operation 2, which goes through because only operation 1
        // fails.
        EXPECT_FALSE(std::filesystem::exists(folder.File(".settings-other.tmp"))) << FaultName(fault);
        EXPECT_EQ(reader.GetInt("a"), 1);
    }
}

TEST_F(StorageTest, SaveFilesStoreAtomicallyAndRefuseToOverwrite) {
    engine::SaveFiles files(disk, folder.Path());
    engine::Data graph = engine::Data::MakeMap();
    graph.Set("level", engine::Data(4));
    files.Store("Save0", graph);
    EXPECT_EQ(files.Load("Save0").Find("level")->AsInt(), 4);
    // A name that was never stored gives the caller's fallback instead of throwing.
    EXPECT_EQ(files.Load("Nothing", engine::Data(7)).AsInt(), 7);
    files.Copy("Save0", "Save0-backup");
    EXPECT_THROW(files.Copy("Save0", "Save0-backup"), engine::IoError);
    EXPECT_THROW(files.Move("Save0", "Save0-backup"), engine::IoError);
    files.Copy("Missing", "Other");  // a missing source does nothing
    files.Delete("Missing");
    std::vector<std::string> names;
    for (auto& f : files.List()) names.push_back(f.name);
    // Sorted so that the check doesn't depend on the order in which the folder is listed. The
    // exact match also shows that copying and deleting "Missing" created nothing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Save0", "Save0-backup"}));
    // A name that would lead out of the folder is refused with an error.
    EXPECT_THROW(files.Store("../escape", graph), engine::IoError);
}

TEST_F(StorageTest, ADamagedStoredFileReadsAsAnIoError) {
    engine::SaveFiles files(disk, folder.Path());
    files.Store("Save0", engine::Data(1));
    std::string sealed = disk.Read(folder.File("Save0"));
    // One byte short, one byte too many, and plain JSON that was never sealed: each must be
    // refused as a whole, not read as far as it goes.
    for (std::string bad : {sealed.substr(0, sealed.size() - 1), sealed + "x", std::string("{\"a\":1}")}) {
        disk.Write(folder.File("Save0"), bad);
        try {
            files.Load("Save0");
            ADD_FAILURE() << "read a damaged file";
        } catch (const engine::IoError& e) {
            // The code tells damage apart from other I/O errors, such as a full disk, which
            // carries ENOSPC.
            EXPECT_EQ(e.Code(), EBADMSG);
        }
    }
    EXPECT_EQ(engine::Unseal(engine::Seal("payload")).value(), "payload");
}

// Counts the entries of Linux's list of this process's open descriptors. Walking the folder opens
// one itself, which is in each count alike, so two results can be compared.
std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// The disk flushes behind the writer: a writer far faster than the disk is held back rather than
// losing a write or piling up descriptors, and every file reads back as last written at once.
TEST_F(StorageTest, WritesFasterThanTheDiskFlushesLoseNothing) {
    engine::SaveFiles files(disk, folder.Path());
    // Taken after SaveFiles is built, so that anything it holds open belongs to the baseline.
    std::size_t before = OpenDescriptors();
    for (int i = 0; i < 300; ++i) {
        // Seven names take turns, so each file is overwritten many times while earlier flushes may
        // still be waiting.
        files.Store("Save" + std::to_string(i % 7), engine::Data(i));
        ASSERT_EQ(files.Load("Save" + std::to_string(i % 7)).AsInt(), i);
    }
    // The last seven values cover each name once: 293 went to Save6, 294 to Save0, and so on to
    // 299 in Save5.
    for (int i = 293; i < 300; ++i) EXPECT_EQ(files.Load("Save" + std::to_string(i % 7)).AsInt(), i);
    // Each flushed descriptor is closed; give the disk its time (bounded) to catch up.
    for (int tries = 0; tries < 200 && OpenDescriptors() > before; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The wait above gives up after 200 rounds of 50 ms, about ten seconds, so a leaked descriptor
    // fails here instead of hanging the test.
    EXPECT_LE(OpenDescriptors(), before);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "flush"), 0);
}

}  // namespace
