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

}  // namespace

template <>
struct engine::EnumNames<Mode> {
    static constexpr std::pair<const char*, Mode> entries[] = {{"Erase", Mode::Erase}, {"Restore", Mode::Restore}};
};

namespace {

Data Parse(const char* json) { return ParseJson(json, "brush.json"); }

TEST(FieldsTest, ReadsEveryKindOfValue) {
    Pen pen;
    ReadContext ctx;
    TypeInfoOf<Pen>().Read(&pen, Parse(R"({"size": 2.5, "mode": "Restore", "tint": "#FF000080",
        "path": [[1, 2], [3, 4]], "name": "pencil"})"),
                           ctx);
    EXPECT_FLOAT_EQ(pen.size, 2.5f);
    EXPECT_EQ(pen.mode, Mode::Restore);
    EXPECT_NEAR(pen.tint.a, 0.5f, 0.01f);
    ASSERT_EQ(pen.path.size(), 2u);
    EXPECT_FLOAT_EQ(pen.path[1].y, 4);
    EXPECT_EQ(pen.name, "pencil");
}

TEST(FieldsTest, ErrorsNameTheFieldAndTheChoices) {
    Pen pen;
    ReadContext ctx;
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
    EXPECT_NE(message(R"({"size": 1, "pressed": 4294967296})").find("out of range"), std::string::npos);
    EXPECT_NE(message(R"({"size": 1e300})").find("out of range"), std::string::npos);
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
    TypeInfoOf<Pen>().FindMethod("Press")->call(&back, Data());
    TypeInfoOf<Pen>().FindMethod("Grow")->call(&back, Data(0.5));
    EXPECT_EQ(back.pressed, 1);
    EXPECT_FLOAT_EQ(back.size, 3.5f);
}

}  // namespace
