// The document's look-ups by name and by id, whatever a test did to its data in place.
#include <gtest/gtest.h>

#include "devhost/document.h"

namespace {

using devhost::Datum;
using devhost::Document;

Document ThreeData() {
  Document doc;
  doc.Add({.name = "A", .id = 1, .value = 1});
  doc.Add({.name = "B", .id = 2, .value = 2});
  doc.Add({.name = "C", .id = 3, .value = 3});
  return doc;
}

TEST(DocumentTest, DataAreFoundByNameAndById) {
  Document doc = ThreeData();
  ASSERT_NE(doc.Find("B"), nullptr);
  EXPECT_EQ(doc.Find("B")->id, 2);
  EXPECT_EQ(doc.FindById(3)->name, "C");
  EXPECT_EQ(doc.Find("D"), nullptr);
  EXPECT_EQ(doc.FindById(4), nullptr);
  EXPECT_EQ(doc.DataNames(), (devhost::Names{"A", "B", "C"}));
}

TEST(DocumentTest, AnIdChangedInPlaceIsFoundUnderItsNewValueOnly) {
  Document doc = ThreeData();
  doc.At("B").id = 7;
  EXPECT_EQ(doc.FindById(2), nullptr);
  ASSERT_NE(doc.FindById(7), nullptr);
  EXPECT_EQ(doc.FindById(7)->name, "B");
  // Two data of one id: the first in the document's order answers.
  doc.At("C").id = 1;
  EXPECT_EQ(doc.FindById(1)->name, "A");
}

TEST(DocumentTest, DataRemovedOrAddedThroughTheVectorAreSeen) {
  Document doc = ThreeData();
  doc.data.clear();
  EXPECT_EQ(doc.Find("A"), nullptr);
  EXPECT_EQ(doc.FindById(1), nullptr);
  doc.data.push_back({.name = "Z", .id = 9});
  EXPECT_EQ(doc.Find("Z")->id, 9);
  // The same number of data, others in their places.
  doc.data = {Datum{.name = "Y", .id = 8}};
  EXPECT_EQ(doc.Find("Z"), nullptr);
  EXPECT_EQ(doc.Find("Y")->id, 8);
  EXPECT_EQ(doc.FindById(8)->name, "Y");
}

TEST(DocumentTest, AddingANameAgainReplacesTheDatumInItsPlace) {
  Document doc = ThreeData();
  doc.Add({.name = "B", .id = 20, .value = 5});
  EXPECT_EQ(doc.DataNames(), (devhost::Names{"A", "B", "C"}));
  EXPECT_EQ(doc.FindById(20)->name, "B");
  EXPECT_EQ(doc.FindById(2), nullptr);
  // A copy finds its own data.
  Document copy = doc;
  EXPECT_EQ(&copy.At("C"), &copy.data[2]);
}

}  // namespace
