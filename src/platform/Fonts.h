#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// The windows are designed with Verdana, Arial, MS Sans Serif and Impact, which Debian does not
// have. Registers the free fonts the set-up installs in their place (Arial and MS Sans Serif:
// Liberation Sans; Verdana: DejaVu Sans; Impact: DejaVu Sans Condensed), so text has the same
// width on every machine. Call once at start, before any window exists.
void RegisterFontSubstitutions();

// A window's design font. Impact stands for the bold face of its substitute, which a family
// substitution alone cannot select.
QFont DesignFont(const QString& family, qreal points, bool bold = false);

// font, or the largest smaller size of it (whole points, not below 6) in which text fits box on
// one line.
QFont FittedFont(QFont font, const QString& text, const QSize& box);
