/*
 * Reads, writes, copies and calls plain structs through the field tables that their Describe
 * functions fill. The structs build on each other, from a simple one to one with two bases, so the
 * tests cover inherited fields and the pointer shift a second base needs. JSON goes through Parse
 * into Data, and the table of the type then moves the values into the object or throws a
 * ContentError.
 */
#include <gtest/gtest.h>

#include "engine/core/fields.h"

using namespace engine;

namespace {

enum class Mode { Erase, Restore };

struct Brush {
    float size = 1;
    Mode mode = Mode::Erase;
    Color tint;
    std::vector<Vec2> path;
    static void Describe(Fields<Brush>& f) {
        f.Required("size", &Brush::size);
        f.Optional("mode", &Brush::mode);
        f.Optional("tint", &Brush::tint);
        f.Optional("path", &Brush::path);
    }
};

struct Pen : Brush {
    std::string name;
    int pressed = 0;
    void Press() { ++pressed; }
    void Grow(float by) { size += by; }
    static void Describe(Fields<Pen>& f) {
        f.Inherit<Brush>();
        f.Optional("name", &Pen::name);
        f.Optional("pressed", &Pen::pressed);
        f.Method("Press", &Pen::Press);
        f.Method("Grow", &Pen::Grow);
    }
};

// A second base sits past the first in the object: its table is reached through an upcast.
struct Labelled {
    virtual ~Labelled() = default;
    std::string label;
    int shown = 0;
    void Show() { ++shown; }
    static void Describe(Fields<Labelled>& f) {
        f.Optional("label", &Labelled::label);
        f.Method("Show", &Labelled::Show);
    }
};

struct LabelledPen : Pen, Labelled {
    bool capped = false;
    static void Describe(Fields<LabelledPen>& f) {
        // The order of these calls is the order of the fields in messages and listings: those of
        // Pen, then those of Labelled, then its own.
        f.Inherit<Pen>();
        f.Inherit<Labelled>();
        f.Required("capped", &LabelledPen::capped);
    }
};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses the template. It has to come before the first use that needs the names of Mode.
template <>
struct engine::EnumNames<Mode> {
    static constexpr std::pair<const char*, Mode> entries[] = {{"Erase", Mode::Erase}, {"Restore", Mode::Restore}};
};

namespace {

// The name given here is the one that error messages show, as in "brush.json:2".
Data Parse(const char* json) { return ParseJson(json, "brush.json"); }

TEST(FieldsTest, ReadsEveryKindOfValue) {
    Pen pen;
    ReadContext ctx;
    TypeInfoOf<Pen>().Read(&pen, Parse(R"({"size": 2.5, "mode": "Restore", "tint": "#FF000080",
        "path": [[1, 2], [3, 4]], "name": "pencil"})"),
                           ctx);
    EXPECT_FLOAT_EQ(pen.size, 2.5f);
    EXPECT_EQ(pen.mode, Mode::Restore);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(pen.tint.a, 0.5f, 0.01f);
    ASSERT_EQ(pen.path.size(), 2u);
    EXPECT_FLOAT_EQ(pen.path[1].y, 4);
    EXPECT_EQ(pen.name, "pencil");
}

TEST(FieldsTest, ErrorsNameTheFieldAndTheChoices) {
    Pen pen;
    ReadContext ctx;
    // Returns the error text of one read, or "no error" when the read succeeds, so that each check
    // can look for a part of it.
    auto message = [&](const char* json) {
        try {
            TypeInfoOf<Pen>().Read(&pen, Parse(json), ctx);
        } catch (const ContentError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message(R"({"size": 1, "colour": 2})").find("Pen has no field \"colour\" (fields: size, mode"),
              std::string::npos);
    EXPECT_NE(message(R"({"mode": "Erase"})").find("needs the field \"size\""), std::string::npos);
    EXPECT_NE(message(R"({"size": 1, "mode": "Paint"})").find("not one of: Erase, Restore"), std::string::npos);
    EXPECT_NE(message(R"({"size": "big"})").find("expected a number"), std::string::npos);
    EXPECT_NE(message("{\n\"size\": }").find("brush.json:2"), std::string::npos);
    // Numbers that do not fit their field are refused where they stand, not wrapped or cut.
    EXPECT_NE(message(R"({"size": 1, "pressed": 1e40})").find("expected a whole number"), std::string::npos);
    // This is 2 to the power 32, which would wrap to 0 in a 32-bit int.
    EXPECT_NE(message(R"({"size": 1, "pressed": 4294967296})").find("out of range"), std::string::npos);
    // Fits a double but not a float, whose largest value is about 3.4e38.
    EXPECT_NE(message(R"({"size": 1e300})").find("out of range"), std::string::npos);
    EXPECT_NE(message(R"({"size": 1e400})").find("bad JSON"), std::string::npos);  // beyond a double
}

TEST(FieldsTest, WritesWhatItReadsAndCallsBindableOperations) {
    Pen pen;
    pen.size = 3;
    pen.name = "marker";
    Data written = TypeInfoOf<Pen>().Write(&pen);
    Pen back;
    ReadContext ctx;
    TypeInfoOf<Pen>().Read(&back, written, ctx);
    EXPECT_FLOAT_EQ(back.size, 3);
    EXPECT_EQ(back.name, "marker");
    TypeInfoOf<Pen>().FindMethod("Press")->Call(&back, Data());
    // The operation's argument comes as Data and is turned into the float that Grow takes: 3 + 0.5
    // = 3.5.
    TypeInfoOf<Pen>().FindMethod("Grow")->Call(&back, Data(0.5));
    EXPECT_EQ(back.pressed, 1);
    EXPECT_FLOAT_EQ(back.size, 3.5f);
}

TEST(FieldsTest, InheritedMembersAndOperationsReachTheirBaseWhereverItLies) {
    const TypeInfo& type = TypeInfoOf<LabelledPen>();
    EXPECT_EQ(type.FieldNames(), "size, mode, tint, path, name, pressed, label, capped");
    LabelledPen pen;
    ReadContext ctx;
    type.Read(&pen, Parse(R"({"size": 2, "label": "red", "capped": true, "path": [[5, 6]]})"), ctx);
    EXPECT_FLOAT_EQ(pen.size, 2);
    EXPECT_EQ(pen.label, "red");
    EXPECT_TRUE(pen.capped);
    EXPECT_EQ(type.Write(&pen).Find("label")->AsString(), "red");

    // Copying asks this context what each reference should become in the copy. No field here is a
    // reference, so returning the original is enough.
    struct Same : CloneContext {
        Referable* Map(Referable* original) override { return original; }
    } same;
    LabelledPen copy;
    type.Copy(&pen, &copy, same);
    EXPECT_EQ(copy.label, "red");
    ASSERT_EQ(copy.path.size(), 1u);
    EXPECT_FLOAT_EQ(copy.path[0].x, 5);

    // Show belongs to the second base, so the call must move the pointer from the start of the
    // LabelledPen to its Labelled part. Without that, it would count up in memory that belongs to
    // Pen.
    type.FindMethod("Show")->Call(&copy, Data());
    type.FindMethod("Grow")->Call(&copy, Data(1.0));
    EXPECT_EQ(copy.shown, 1);
    EXPECT_FLOAT_EQ(copy.size, 3);
    // The copy has its own fields, so calls on it leave the original as it was.
    EXPECT_EQ(pen.shown, 0);
}

}  // namespace
