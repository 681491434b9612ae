/*
 * Checks the way of sheet data from JSON or CSV text to typed rows. RSDAsset holds the
 * descriptions of its sheets; Init turns its cached JSON into rows, which are then asked for by
 * row type, sheet name and id. The same asset can be read ahead on a worker or pull new data over
 * HTTP, which is tried against a loopback server. The CSV reader and the generator of id
 * declarations are checked on their own.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "data/sheet/csv_serializer.h"
#include "data/sheet/fetch_request.h"
#include "data/sheet/id_generator.h"
#include "data/sheet/rsd_asset.h"
#include "data/sheet/sheet_rows.h"
#include "engine/content/content.h"
#include "engine/content/preload.h"
#include "engine/net/loopback_server.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "support/engine_fixture.h"

using namespace testing_support;
using namespace Qorv::Sheet;
using Games::SheetLevelData;
using Games::SheetShopData;

namespace {

// A row type known only to these tests, with a list field to show how one text cell becomes
// several numbers.
struct Listed {
    int Id = 0;
    std::vector<int> Parts;
    static void Describe(engine::Fields<Listed>& f) {
        f.Optional("Id", &Listed::Id);
        f.Optional("Parts", &Listed::Parts);
    }
};

// The CSV target. Its lower-case levelid is matched with the header "Level Id", so spaces and case
// in a header do not count.
struct Record {
    std::string levelid;
    int Count = 0;
    std::vector<std::string> Tags;
    static void Describe(engine::Fields<Record>& f) {
        f.Optional("levelid", &Record::levelid);
        f.Optional("Count", &Record::Count);
        f.Optional("Tags", &Record::Tags);
    }
};

struct Caller : engine::Component {};

// Describes five sheets without data. Two share the row type SheetLevelData, so a query by type
// has to choose, and Ghost names a row class that is not registered. The row types are registered
// first, since the descriptions refer to them by name.
RSDAsset MakeAsset() {
    RegisterGameRowTypes();
    RowTypes::Register<Listed>("Tests.Listed");
    RSDAsset a;
    a._serverURL = "http://127.0.0.1:1";
    // The space, slash and ampersand are there to be escaped when the pull builds its address.
    a._spreadsheetId = "id with/slash&more";
    a._sheets = {{"LevelRepo", "Games.SheetLevelData", Dimension::Rows, {"Id", "PrefabAddress"}},
                 {"LevelProduct", "Games.SheetLevelData", Dimension::Rows, {"Id", "PrefabAddress"}},
                 {"Eraser", "Games.SheetShopData", Dimension::Columns, {"Id", "PrefabKey"}},
                 {"Listed", "Tests.Listed", Dimension::Rows, {}},
                 {"Ghost", "Games.NoSuchRow", Dimension::Rows, {}}};
    return a;
}

// Holds awkward input on purpose: a sheet that is not described, an empty and an absent id, a
// member the row type may not have, numbers given as text, words that do not convert, and a null.
const char* kSheets = R"({
  "Unknown": [{"Id": "x"}],
  "LevelRepo": [{"Id": "", "PrefabAddress": "L_004"}, {"PrefabAddress": "L_002", "Extra": 1}],
  "LevelProduct": [{"Id": "b", "PrefabAddress": "L_021"}],
  "Eraser": [{"Id": "007", "PrefabKey": "EraseBrush_normal", "Price": "2.5", "ItemType": "coin"},
             {"Id": 8, "Price": "lots", "ItemType": "Gold"},
             {"Id": 9, "ItemType": "ADS", "PrefabKey": null}],
  "Listed": [{"Id": 1, "Parts": "1, 2,3"}]
})";

class SheetTest : public EngineTest {};

TEST_F(SheetTest, RowsAreReadByMemberNameWithTheirIds) {
    RSDAsset asset = MakeAsset();
    asset._cachedJsonData = kSheets;
    // Init succeeds although Ghost has no row type: that sheet is logged as an error and the
    // others are read.
    ASSERT_TRUE(asset.Init({}, std::make_shared<RSDSerializerDefaultMini>(std::make_shared<RSDConverterAOT>())));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Error    Ghost Games.NoSuchRow"), 1);
    // An empty id, or none, is the row's position.
    auto repo = asset.GetSheet<SheetLevelData>("LevelRepo");
    ASSERT_EQ(repo.size(), 2u);
    EXPECT_TRUE(asset.GetFromSheet<SheetLevelData>("LevelRepo", "0").has_value());
    EXPECT_EQ(asset.GetFromSheet<SheetLevelData>("LevelRepo", "1")->PrefabAddress, "L_002");
    // A query by type alone answers from the sheet described first.
    EXPECT_EQ(asset.GetSheet<SheetLevelData>().size(), 2u);
    // Naming the sheet reaches the second one of the same row type, which a query by type alone
    // would pass over.
    EXPECT_EQ(asset.GetFromSheet<SheetLevelData>("LevelProduct", "b")->PrefabAddress, "L_021");
    // "007" as an int id is 7; enumerations ignore case; what does not convert is the default.
    auto eraser = asset.GetFromSheet<SheetShopData>("7");
    ASSERT_TRUE(eraser.has_value());
    EXPECT_EQ(eraser->ItemType, Games::ItemType::Coin);
    EXPECT_FLOAT_EQ(eraser->Price, 2.5f);
    auto eight = asset.GetFromSheet<SheetShopData>("8");
    // "lots" is not a number and "Gold" is not an item type, so both fields take their defaults,
    // and the row itself is kept.
    EXPECT_EQ(eight->Price, 0.0f);
    EXPECT_EQ(eight->ItemType, Games::ItemType::Coin);
    EXPECT_EQ(asset.GetFromSheet<SheetShopData>("9")->ItemType, Games::ItemType::Ads);
    // The cell "1, 2,3" is split at its commas, and the space before the 2 does no harm.
    EXPECT_EQ(asset.GetFromSheet<Listed>(0)->Parts, (std::vector<int>{1, 2, 3}));
    // The names come from the sheet's description, not from the row type: Price and ItemType are
    // read from the rows but are not listed here.
    EXPECT_EQ(asset.GetFieldNames<SheetShopData>(), (std::vector<std::string>{"Id", "PrefabKey"}));
    // Missing things are logged and answered with nothing.
    EXPECT_FALSE(asset.GetFromSheet<SheetShopData>("99").has_value());
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "[RSDAsset] GetFromSheet : Cannot to find '99' in 'sheet' ..."), 1);
    EXPECT_TRUE(asset.GetSheet<SheetLevelData>("Nope").empty());
    EXPECT_EQ(Logged(engine::LogLevel::Error, "[RSDAsset] GetSheet : Cannot to find 'Nope' in cached data ..."), 1);
    // This is the text sent to the server: name and dimension of each described sheet, in order,
    // Ghost included.
    EXPECT_EQ(asset.RequestData(), "LevelRepo:Rows,LevelProduct:Rows,Eraser:Columns,Listed:Rows,Ghost:Rows");
}

/// Every row of `T` in each sheet of `asset` that holds `T`, as its fields write it.
template <class T>
std::vector<std::string> RowsOf(const RSDAsset& asset) {
    // Needs each described class to be registered, because the result of Find is dereferenced. An
    // asset from MakeAsset, with its Ghost sheet, does not fit here.
    std::vector<std::string> out;
    for (const auto& d : asset.SheetDescriptions())
        if (RowTypes::Find(d._targetClass)->type == typeid(T))
            for (const T& row : asset.GetSheet<T>(d._sheetName))
                out.push_back(d._sheetName + " " + engine::TypeInfoOf<T>().Write(&row).ToJson());
    return out;
}

// The game's sheets read ahead on a worker, as the scene that wakes the composition root comes
// in, are the sheets it would have read itself as it woke; and once in, they are not read again.
TEST_F(SheetTest, SheetsReadAheadAreTheOnesReadOnTheSpot) {
    namespace fs = std::filesystem;
    RegisterGameRowTypes();
    // The root is shared by the whole process, so it is kept here and put back once both reads are
    // done.
    std::string root = engine::Content::Root();
    fs::path dir = fs::temp_directory_path() / "trickdoor-sheets-ahead";
    // A folder left by a run that broke off would make the copies below fail, since copy_file does
    // not overwrite.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    for (const char* f : {"GameSheets.json", "game_sheets.json"})
        fs::copy_file(fs::path(TRICKDOOR_SOURCE_DIR) / "content/data" / f, dir / "data" / f);
    engine::Content::SetRoot(dir.string());
    // Read on the spot while the files are still there; this is the measure for the other one.
    auto here = RSDAsset::LoadRead("data/GameSheets", {});
    engine::HeldAsset held = RSDAsset::ReadAhead("data/GameSheets");
    Step();
    ASSERT_TRUE(held.IsDone());
    fs::remove_all(dir / "data");  // only what was read ahead can answer now
    auto ahead = RSDAsset::LoadRead("data/GameSheets", {});
    // Released only after the second load, which had nothing but this data to answer from.
    held.Release();
    engine::Content::SetRoot(root);
    fs::remove_all(dir);
    ASSERT_TRUE(here->HasData());
    ASSERT_TRUE(ahead->HasData());
    // Also makes sure that the comparisons below do not just match empty lists.
    EXPECT_GT(RowsOf<SheetLevelData>(*here).size(), 40u);
    EXPECT_EQ(RowsOf<SheetLevelData>(*ahead), RowsOf<SheetLevelData>(*here));
    EXPECT_EQ(RowsOf<SheetShopData>(*ahead), RowsOf<SheetShopData>(*here));
    EXPECT_EQ(RowsOf<Games::SheetGiftData>(*ahead), RowsOf<Games::SheetGiftData>(*here));
    EXPECT_EQ(RowsOf<Games::SheetMapConfig>(*ahead), RowsOf<Games::SheetMapConfig>(*here));
    EXPECT_EQ(ahead->GetFieldNames<SheetShopData>(), here->GetFieldNames<SheetShopData>());
}

TEST_F(SheetTest, DuplicateIdsFailTheStrictReaderAndAreSkippedByTheLenientOne) {
    const char* twice = R"({"LevelRepo": [{"Id": "a", "PrefabAddress": "L_1"}, {"Id": "a", "PrefabAddress": "L_2"}]})";
    RSDAsset strict = MakeAsset();
    strict._cachedJsonData = twice;
    // With this serializer a repeated id makes the whole Init fail.
    EXPECT_FALSE(strict.Init({}, std::make_shared<RSDSerializerDefaultMini>(std::make_shared<RSDConverterAOT>())));
    RSDAsset lenient = MakeAsset();
    lenient._cachedJsonData = twice;
    // Without a serializer the lenient reader is used: it logs the second "a" and keeps the first,
    // so the address stays L_1.
    ASSERT_TRUE(lenient.Init({}, nullptr));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Duplicated Id. Sheet LevelRepo has already contained id a"), 1);
    EXPECT_EQ(lenient.GetFromSheet<SheetLevelData>("LevelRepo", "a")->PrefabAddress, "L_1");
    // Text that is not sheet JSON fails and keeps the data as it was.
    EXPECT_FALSE(lenient.DeserializeData("[1, 2]"));
    EXPECT_FALSE(lenient.DeserializeData("{\"LevelRepo\": 3}"));
    EXPECT_EQ(lenient.GetSheet<SheetLevelData>("LevelRepo").size(), 1u);
}

TEST_F(SheetTest, ThePullAnswersGoodBadGarbageAndSilence) {
    LoopbackServer server;
    // The loop adds only /good or the like as server address; the request itself appends
    // /getSheets, which is why the routes carry it.
    server.Record("/good/getSheets", 200, R"({"LevelRepo": [{"Id": "fresh", "PrefabAddress": "L_009"}]})");
    server.Answer("/status/getSheets", 503, "busy");
    server.Answer("/garbage/getSheets", 200, "not json at all");
    server.Hang("/silent/getSheets");
    // Short, so that the silent route ends soon; it is set back to 60 below because the value is
    // static and would reach other tests.
    RSDFetchRequest::SetTimeout(0.3);
    // A live component as caller makes the pull run beside the frames; the loop below steps the
    // world until the callback comes.
    auto& caller = World().Create("Sheets").AddComponent<Caller>();
    struct Case {
        std::string path;
        // Tells only whether the server answered properly. Garbage with status 200 therefore
        // reports true, although no new row gets in.
        bool reported;  // the callback's success
        bool fresh;     // the new rows are in
    } cases[] = {
        {"/status", false, false}, {"/garbage", true, false}, {"/silent", false, false}, {"/good", true, true}};
    for (const auto& c : cases) {
        RSDAsset asset = MakeAsset();
        asset._serverURL = server.Url(c.path);  // a "/" is added
        asset._cachedJsonData = R"({"LevelRepo": [{"Id": "old", "PrefabAddress": "L_004"}]})";
        // The old row is read in first, so that each failed pull can be shown to leave it in
        // place.
        ASSERT_TRUE(asset.Init(engine::Ref<engine::Component>(&caller), nullptr));
        std::optional<bool> result;
        ASSERT_TRUE(asset.PullData([&](bool ok) { result = ok; }));
        // Five seconds is far beyond the 0.3 second timeout, so running out means that no callback
        // came.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!result && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(result.has_value()) << c.path;
        EXPECT_EQ(*result, c.reported) << c.path;
        EXPECT_EQ(asset.GetFromSheet<SheetLevelData>("LevelRepo", "fresh").has_value(), c.fresh) << c.path;
        // Good data replaces the sheet and is not added to it: old is there exactly when fresh is
        // not.
        EXPECT_EQ(asset.GetFromSheet<SheetLevelData>("LevelRepo", "old").has_value(), !c.fresh) << c.path;
    }
    // Every value is escaped in the address, the spreadsheet id too.
    EXPECT_EQ(
        server.LastTarget(),
        "/good/getSheets?spreadsheetId=id%20with%2Fslash%26more&requestData=LevelRepo%3ARows%2CLevelProduct%3ARows%"
        "2CEraser%3AColumns%2CListed%3ARows%2CGhost%3ARows");
    // Only the silent route times out; the 503 is a failure of another kind.
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Timeout"), 1);
    RSDFetchRequest::SetTimeout(60);
    // Without a live caller the pull blocks until the answer.
    std::string text;
    auto sync = RSDFetchRequest::Create(server.Url("/good"), "s", "LevelRepo:Rows", {});
    // The callback has run by the time Fetch returns, so the text can be checked on the next line
    // without any frames.
    EXPECT_TRUE(sync->Fetch([&](bool, const std::string& t) { text = t; }));
    EXPECT_NE(text.find("fresh"), std::string::npos);
    // A 503 makes the blocking call return false, and the callback may be null.
    EXPECT_FALSE(RSDFetchRequest::Create(server.Url("/status"), "s", {})->FetchSheet("Eraser", nullptr));
}

TEST_F(SheetTest, CsvFollowsItsQuotingAndConversionRules) {
    // The quoted comma stays in its cell, a doubled quote becomes one, and the two characters
    // backslash and n become a line break. The empty line gives no row, while the empty cell
    // between two commas is kept.
    auto rows = CSVSerializer::ParseCSV("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\r\nx,,\"line\\nbreak\"\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (CSVSerializer::Row{"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(rows[1], (CSVSerializer::Row{"x", "", "line\nbreak"}));
    auto records = CSVSerializer::Deserialize<Record>("Level Id,Count,Tags\r\nL_004,2.5,\"a,b\"\r\n\r\nL_002,3.5,\r\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].levelid, "L_004");
    EXPECT_EQ(records[0].Count, 2);  // halves to even
    // 3.5 goes up to 4 where 2.5 went down to 2: the even neighbour wins each time.
    EXPECT_EQ(records[1].Count, 4);
    EXPECT_EQ(records[0].Tags, (std::vector<std::string>{"a", "b"}));
    // A column named twice cannot be matched to one field, and an empty text has no header; both
    // throw.
    EXPECT_THROW(CSVSerializer::Deserialize<Record>("Count,Count\n1,2"), engine::ContentError);
    EXPECT_THROW(CSVSerializer::Deserialize<Record>(""), engine::ContentError);
    // Here each line is a field name and its value, so there is no header row. The space after
    // levelid is ignored.
    auto one = CSVSerializer::DeserializeObject<Record>("levelid ,L_009\nCount,7");
    EXPECT_EQ(one.levelid, "L_009");
    EXPECT_EQ(one.Count, 7);
    // Tags has no line, so the field keeps its default and the gap is only noted as information.
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Miss Tags"), 1);
}

TEST_F(SheetTest, IdDeclarationsAreGeneratedInSheetOrder) {
    std::string code =
        SheetDataIdGenerator::GenerateEnum("SheetIds", {{"LevelRepo", {"L_004", "L 002"}}, {"Pens", {""}}});
    EXPECT_NE(code.find("enum class SheetIds {"), std::string::npos);
    EXPECT_NE(code.find("L_004 = 0,"), std::string::npos);
    // The space in "L 002" is dropped to make a valid name, and the number is the key's position
    // in its sheet.
    EXPECT_NE(code.find("L002 = 1,"), std::string::npos);
    // The first sheet counts from 0 and the second from 10000. The only key of Pens is empty,
    // which is logged as an error.
    EXPECT_NE(code.find(" = 10000,"), std::string::npos);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "sheet: Pens have null key"), 1);
    // The space is removed from the value as well as the name, so the constant holds "ab" and not
    // the key "a b".
    EXPECT_NE(SheetDataIdGenerator::GenerateConstants("Keys", {{"S", {"a b"}}}).find("ab = \"ab\""), std::string::npos);
    EXPECT_THROW(SheetDataIdGeneratorCode("", nullptr), std::invalid_argument);
    // The name is valid here, so the null source alone is enough to throw.
    EXPECT_THROW(SheetDataIdGeneratorCode("X", nullptr), std::invalid_argument);
}

}  // namespace
