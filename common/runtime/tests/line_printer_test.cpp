#include "common/runtime/line_printer.h"

#include <gtest/gtest.h>

namespace {

TEST(LinePrinter, TabsTextAndNumbers) {
  common::LinePrinter printer;
  printer.Tab(5);
  printer.Text("Name");
  printer.Tab(12);
  printer.Number(2.5f);
  printer.Text("x");
  printer.EndLine();
  printer.EndLine();  // an empty line
  printer.Number(-3.0);
  printer.EndLine();
  printer.EndDoc();
  EXPECT_EQ(common::RenderText(printer.Documents()), "    Name    2.5 x\n\n-3\n\f\n");
}

TEST(LinePrinter, TabBehindTheCursorMovesToTheNextLine) {
  common::LinePrinter printer;
  printer.Text("a long heading");
  printer.Tab(4);
  printer.Text("b");
  printer.Tab(4);  // cursor stands past column 4 again? no: it stands at 5
  printer.Text("c");
  printer.EndLine();
  printer.EndDoc();
  EXPECT_EQ(common::RenderText(printer.Documents()), "a long heading\n   b\n   c\n\f\n");
}

TEST(LinePrinter, TabToTheCursorColumnStaysOnTheLine) {
  common::LinePrinter printer;
  printer.Text("abc");
  printer.Tab(4);
  printer.Text("d");
  printer.EndLine();
  printer.EndDoc();
  EXPECT_EQ(common::RenderText(printer.Documents()), "abcd\n\f\n");
}

TEST(LinePrinter, PagesAndDocumentsEndInFormFeeds) {
  common::LinePrinter printer;
  printer.SetBold(true);
  printer.Text("Page one  ");
  printer.EndLine();
  printer.SetBold(false);
  printer.NewPage();
  printer.Text("Page two");
  printer.EndLine();
  printer.EndDoc();
  printer.EndDoc();  // nothing printed since: no empty document
  ASSERT_EQ(printer.Documents().size(), 1u);
  EXPECT_TRUE(printer.Documents()[0].pages[0].lines[0].runs[0].bold);
  EXPECT_EQ(common::RenderText(printer.Documents()), "Page one\n\f\nPage two\n\f\n");
  EXPECT_EQ(printer.TakeDocuments().size(), 1u);
  EXPECT_TRUE(printer.Documents().empty());
}

}  // namespace
