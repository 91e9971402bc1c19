#pragma once
// Answers the main window's chart colour editor, if one opens before the next turn of the main
// loop: types the colour and applies it, or closes the editor (no colour given), and keeps the
// title the editor showed.
//
//   {
//       shelltest::ColorEditorAnswer answer("112233");
//       QTest::mouseClick(tile, Qt::LeftButton);
//       title = answer.title;
//   }

#include <QString>

#include <optional>

namespace shelltest {

class ColorEditorAnswer {
public:
    // Six hex digits, or null to close the editor.
    explicit ColorEditorAnswer(const char* hex);
    // The answer has run, whether an editor opened or not.
    ~ColorEditorAnswer();
    ColorEditorAnswer(const ColorEditorAnswer&) = delete;
    ColorEditorAnswer& operator=(const ColorEditorAnswer&) = delete;

    // Set when an editor opened.
    std::optional<QString> title;
};

} // namespace shelltest
