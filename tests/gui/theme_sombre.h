/*
 * Builds a dark palette: grey window, button and alternate-row fills, darker text-entry and
 * tooltip fills, near-white text on all of them, and a blue selection with white selected text.
 */
#pragma once
// The dark palette the window tests draw under: light texts on dark grey.
#include <QPalette>

inline QPalette palette_sombre()
{
    // Roles not set below keep the palette's defaults; each setColor without a group covers every
    // colour group, disabled included.
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(238, 238, 236));
    p.setColor(QPalette::Base, QColor(36, 36, 36));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, QColor(238, 238, 236));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    p.setColor(QPalette::ToolTipBase, QColor(36, 36, 36));
    p.setColor(QPalette::ToolTipText, QColor(238, 238, 236));
    p.setColor(QPalette::Highlight, QColor(53, 132, 228));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}
