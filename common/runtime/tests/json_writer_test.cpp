#include "common/runtime/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

TEST(JsonWriter, WritesHeldValuesInShortestForm) {
  common::JsonWriter json;
  const float bases[] = {0.1f, 2.5f};
  json.BeginObject()
      .Key("Single").Value(0.1f)
      .Key("Double").Value(0.1)
      .Key("Missing").Value(std::optional<double>())
      .Key("NotFinite").Value(std::nan(""))
      .Key("Name").Value("a \"b\"")
      .Key("Bases").Array(bases)
      .Key("Empty").BeginArray().EndArray()
      .EndObject();
  EXPECT_EQ(json.Text(),
            "{\n  \"Single\": 0.1,\n  \"Double\": 0.1,\n  \"Missing\": null,\n  \"NotFinite\": null,\n"
            "  \"Name\": \"a \\\"b\\\"\",\n  \"Bases\": [\n    0.1,\n    2.5\n  ],\n  \"Empty\": []\n}\n");
}

TEST(ShortestText, ReadsBackToTheSameValue) {
  EXPECT_EQ(common::ShortestText(0.1f), "0.1");
  EXPECT_EQ(common::ShortestText(static_cast<double>(0.1f)), "0.10000000149011612");
  EXPECT_EQ(common::ShortestText(1e21), "1e+21");
}

}  // namespace
