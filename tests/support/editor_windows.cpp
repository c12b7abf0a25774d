/*
 * Fills the data table with one row per editor, and loads an editor through WithEditor, returning
 * it as a plain Window pointer.
 */
#include "support/editor_windows.h"

#include <QtTest>

void AddEditorRows()
{
    QTest::addColumn<Editor>("editor");
    QTest::newRow("channel") << Editor::Channel;
    QTest::newRow("FM") << Editor::Fm;
    QTest::newRow("options") << Editor::Options;
    QTest::newRow("DTMF") << Editor::Dtmf;
    QTest::newRow("two-tone") << Editor::TwoTone;
    QTest::newRow("five-tone") << Editor::FiveTone;
}

Window* LoadEditor(Editor editor)
{
    return WithEditor(editor, [](Window* window) { return window; });
}
