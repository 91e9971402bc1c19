// Filter entries, the data-file filter lists and extensions, and the save dialog's lists.

#include "app/data/files/dataFileDialog.h"
#include "app/data/files/dataFileType.h"
#include "app/data/files/fileFilterTexts.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(FilterTextsTest, EntriesOfExtensionsAndDescriptions) {
    EXPECT_EQ(extFilterGet(u"csv"), OvString(u"csv|*.csv|"));
    EXPECT_EQ(extFilterGet(u"xls"), OvString(u"xls|*.xls|"));
    EXPECT_EQ(extFilterGet(OvString()), OvString(u"|*.|"));
    EXPECT_EQ(descFilterGet(u"px420", u"PX420 data"), OvString(u"PX420 data (*.px420)|*.px420|"));
    EXPECT_EQ(descFilterGet(u"telmoOne", u"TELMO ONE data"),
              OvString(u"TELMO ONE data (*.telmoOne)|*.telmoOne|"));
    EXPECT_EQ(descFilterGet(OvString(), u"d"), OvString(u"d (*.)|*.|"));
}

constexpr const char16_t* telmoOneEntry = u"TELMO ONE data (*.telmoOne)|*.telmoOne|";
constexpr const char16_t* px420Entry = u"PX420 data (*.px420)|*.px420|";

struct DataFileFilterCase {
    const char* name;
    dataFileType type;
    dataFileType preferred;
    OvString filter;
};

class DataFileFilterTest : public ::testing::TestWithParam<DataFileFilterCase> {};

TEST_P(DataFileFilterTest, ListsTheFamiliesInOrder) {
    EXPECT_EQ(dataFileFilterGet(GetParam().type, GetParam().preferred), GetParam().filter);
}

const DataFileFilterCase dataFileFilterCases[] = {
    {"TelmoOne", 0, 1, telmoOneEntry},
    {"Px420", 1, 0, px420Entry},
    {"BothPreferringTelmoOne", 3, 0, OvString(telmoOneEntry) + px420Entry},
    {"BothPreferringPx420", 3, 1, OvString(px420Entry) + telmoOneEntry},
    {"BothWithoutPreference", 3, 2, OvString(telmoOneEntry) + px420Entry},
    {"NoFamily", 2, 2, OvString()},
};

INSTANTIATE_TEST_SUITE_P(Table, DataFileFilterTest, ::testing::ValuesIn(dataFileFilterCases),
                         uitest::caseName<DataFileFilterCase>);

TEST(DataFileTypeTest, ExtensionsAreKnownInTheirExactCaseOnly) {
    EXPECT_EQ(dataFileExtGet(0), OvString(u"telmoOne"));
    EXPECT_EQ(dataFileExtGet(1), OvString(u"px420"));
    EXPECT_EQ(dataFileExtGet(2), OvString());
    EXPECT_EQ(dataFileExtGet(-1), OvString());
    EXPECT_TRUE(dataFileExtIsKnown(u"px420"));
    EXPECT_TRUE(dataFileExtIsKnown(u"telmoOne"));
    EXPECT_FALSE(dataFileExtIsKnown(u"PX420"));
    EXPECT_FALSE(dataFileExtIsKnown(u"telmoone"));
    EXPECT_FALSE(dataFileExtIsKnown(OvString()));
}

struct SaveListCase {
    const char* name;
    dataFileType deviceType;
    std::int32_t mask;
    OvString filter;
    std::int32_t defaultKind;
    OvString defaultExt;
};

class SaveListTest : public ::testing::TestWithParam<SaveListCase> {};

TEST_P(SaveListTest, FilterListAndDefaultExtension) {
    const dataFileDialog dialog(GetParam().deviceType);
    EXPECT_EQ(dialog.filterGet(GetParam().mask), GetParam().filter);
    EXPECT_EQ(dialog.defaultExtGet(GetParam().defaultKind), GetParam().defaultExt);
}

const SaveListCase saveListCases[] = {
    {"Px420AllKinds", 1, 7, OvString(px420Entry) + u"csv|*.csv|xls|*.xls|", 2, u".px420"},
    {"TelmoOneAllKinds", 0, 7, OvString(telmoOneEntry) + u"csv|*.csv|xls|*.xls|", 2, u".telmoOne"},
    {"BothFamilies", 3, 2, OvString(telmoOneEntry) + px420Entry, 6, OvString()},
    {"NoKind", 1, 0, OvString(), 0, OvString()},
    {"CsvBeforeXls", 1, 5, u"csv|*.csv|xls|*.xls|", 5, u".csv"},
    {"XlsAlone", 1, 4, u"xls|*.xls|", 4, u".xls"},
};

INSTANTIATE_TEST_SUITE_P(Table, SaveListTest, ::testing::ValuesIn(saveListCases),
                         uitest::caseName<SaveListCase>);

} // namespace
