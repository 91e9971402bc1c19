// The signature catalogue: its texts against the list it is generated from, the shape of
// every id against its text, and the catalogue's figures (ids per argument count, const
// members, how often each type word is returned and taken).

#include "framework/reflection/OvMethodSignature.h"
#include "framework/reflection/OvMethodSignatureCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::u16string wide(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// The lines "id<TAB>text" that the catalogue header is generated from.
std::map<std::int32_t, std::u16string> listedSignatures() {
    const std::filesystem::path path(OV_METHOD_SIGNATURES);
    std::ifstream file(path);
    EXPECT_TRUE(file.is_open()) << path;
    std::map<std::int32_t, std::u16string> listed;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto tab = line.find('\t');
        listed[std::stoi(line.substr(0, tab))] = wide(line.substr(tab + 1));
    }
    return listed;
}

struct Shape {
    std::int32_t id;
    std::u16string result;
    std::vector<std::u16string> args;
    bool isClass;
    bool isConst;

    // The text this shape stands for.
    std::u16string text() const {
        std::u16string text = result + (isClass ? u" Object::Method(" : u" Object.Method(");
        for (std::size_t k = 0; k < args.size(); ++k) {
            text += (k == 0 ? u"" : u", ") + args[k];
        }
        return text + (isConst ? u") const" : u")");
    }
};

template <class R, class... A>
std::pair<std::u16string, std::vector<std::u16string>> wordsOf(const OvShapeWords<R, A...>*) {
    return {std::u16string(R::word), {std::u16string(A::word)...}};
}

template <std::int32_t Id> Shape shapeOf() {
    using S = OvSignature<Id>;
    auto [result, args] = wordsOf(static_cast<const S*>(nullptr));
    return {Id, result, args, S::isClass, S::isConst};
}

template <std::size_t... I> std::vector<Shape> shapesOf(std::index_sequence<I...>) {
    return {shapeOf<OvSignatureCatalogue::entries[I].id>()...};
}

std::vector<Shape> allShapes() {
    constexpr std::size_t count = std::size(OvSignatureCatalogue::entries);
    return shapesOf(std::make_index_sequence<count>());
}

} // namespace

TEST(OvMethodSignature, TextsAreTheListedOnes) {
    const auto listed = listedSignatures();
    const OvMethodSignature::Table& table = OvMethodSignature::tableGet();
    ASSERT_EQ(listed.size(), 380u);
    ASSERT_EQ(table.size(), listed.size());
    for (const auto& [id, text] : listed) {
        EXPECT_EQ(OvMethodSignature::textGet(id).units(), text) << id;
    }
}

TEST(OvMethodSignature, EveryShapeIsItsText) {
    const auto shapes = allShapes();
    ASSERT_EQ(shapes.size(), 380u);
    for (const Shape& shape : shapes) {
        EXPECT_EQ(shape.text(), OvMethodSignature::textGet(shape.id).units()) << shape.id;
        EXPECT_EQ(shape.isClass, OvMethodSignature::isClassSignature(shape.id)) << shape.id;
        EXPECT_EQ(!shape.isClass, OvMethodSignature::isInstanceSignature(shape.id)) << shape.id;
    }
}

TEST(OvMethodSignature, IdsRunWithoutGaps) {
    std::vector<std::int32_t> expected;
    for (std::int32_t id = 0; id <= 238; ++id) {
        expected.push_back(id);
    }
    for (std::int32_t id = 32001; id <= 32141; ++id) {
        expected.push_back(id);
    }
    std::vector<std::int32_t> ids;
    for (const auto& entry : OvMethodSignature::tableGet()) {
        ids.push_back(entry.first);
    }
    EXPECT_EQ(ids, expected);
}

TEST(OvMethodSignature, SignaturesPerArgumentCount) {
    const std::vector<int> instanceExpected = {29, 81, 66, 40, 11, 6, 4, 2};
    const std::vector<int> classExpected = {9, 43, 45, 17, 14, 4, 4, 5};
    std::vector<int> instanceCounts(8), classCounts(8);
    int constCount = 0;
    for (const Shape& shape : allShapes()) {
        ASSERT_LE(shape.args.size(), 7u) << shape.id;
        (shape.isClass ? classCounts : instanceCounts)[shape.args.size()]++;
        constCount += shape.isConst ? 1 : 0;
    }
    EXPECT_EQ(instanceCounts, instanceExpected);
    EXPECT_EQ(classCounts, classExpected);
    EXPECT_EQ(constCount, 62);
}

TEST(OvMethodSignature, TypeWordsReturnedAndTaken) {
    // Word, signatures returning it, signatures taking it once or more.
    const std::map<std::u16string, std::pair<int, int>> expected = {
        {u"bool", {32, 13}},
        {u"cr_bool", {0, 1}},
        {u"ovBL", {4, 4}},
        {u"int", {2, 0}},
        {u"long", {15, 22}},
        {u"cr_long", {0, 1}},
        {u"ulong", {15, 73}},
        {u"cr_ulong", {0, 1}},
        {u"ovU8", {4, 16}},
        {u"ovU16", {8, 69}},
        {u"ovU32", {4, 13}},
        {u"ovI8", {2, 0}},
        {u"ovI16", {2, 0}},
        {u"ovI32", {2, 0}},
        {u"OvString", {33, 0}},
        {u"cr_OvString", {2, 107}},
        {u"OvStringArray", {5, 0}},
        {u"cr_OvStringArray", {0, 2}},
        {u"OvBinBuffer", {23, 0}},
        {u"cr_OvBinBuffer", {0, 19}},
        {u"ovBA", {0, 12}},
        {u"OvVariant", {58, 0}},
        {u"cr_OvVariant", {4, 99}},
        {u"OvBaseIntfPtr", {33, 0}},
        {u"cr_OvBaseIntfPtr", {0, 50}},
        {u"p_void", {0, 2}},
        {u"cp_void", {0, 1}},
        {u"void", {91, 0}},
        {u"llong", {6, 5}},
        {u"ullong", {11, 4}},
        {u"cr_ullong", {0, 1}},
        {u"ovU64", {3, 1}},
        {u"ovI64", {2, 0}},
        {u"double", {12, 16}},
        {u"cr_double", {0, 1}},
        {u"ovF", {4, 4}},
        {u"ovDT", {3, 3}},
    };
    std::map<std::u16string, std::pair<int, int>> counted;
    for (const Shape& shape : allShapes()) {
        counted[shape.result].first++;
        for (const std::u16string& word : std::set(shape.args.begin(), shape.args.end())) {
            counted[word].second++;
        }
    }
    EXPECT_EQ(counted, expected);
}

TEST(OvMethodSignature, TextsOfTheEdges) {
    const struct {
        std::int32_t id;
        const char16_t* text;
    } cases[] = {
        {0, u"void Object.Method()"},
        {1, u"bool Object.Method()"},
        {2, u"bool Object.Method() const"},
        {238, u"void Object.Method(cr_ullong)"},
        {32001, u"void Object::Method()"},
        {32141, u"OvBaseIntfPtr Object::Method(ulong, ulong, cr_OvVariant)"},
        {239, u""},
        {32000, u""},
        {32142, u""},
        {-1, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OvMethodSignature::textGet(c.id), c.text) << c.id;
    }
    EXPECT_EQ(&OvMethodSignature::textGet(239), &OvString::null());
    EXPECT_EQ(OvMethodSignature::tableGet().size(), 380u);
    EXPECT_EQ(&OvMethodSignature::tableGet(), &OvMethodSignature::tableGet());
}

TEST(OvMethodSignature, TextsAreTidyAscii) {
    std::set<std::u16string> seen;
    for (const auto& [id, text] : OvMethodSignature::tableGet()) {
        const std::u16string& units = text.units();
        EXPECT_GE(units.size(), 20u) << id;
        EXPECT_LE(units.size(), 126u) << id;
        EXPECT_NE(units.front(), u' ') << id;
        EXPECT_NE(units.back(), u' ') << id;
        EXPECT_EQ(units.find(u"  "), std::u16string::npos) << id;
        for (char16_t unit : units) {
            EXPECT_LT(unit, 0x80) << id;
        }
        EXPECT_TRUE(seen.insert(units).second) << id;
    }
}
