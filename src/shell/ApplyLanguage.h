#pragma once

class QWidget;
struct Module1;

// Puts the texts of the current language (state.LanguageOffset) into a window and its
// controls, from the text ids of their design (see Controls.h for where they are kept):
// the caption from the window's Tag, labels from their Tag, toolbar tooltips from each
// button's "Description" and drop-down items from their Tag, list-view headers from their
// header tag (a trailing "T" ignored), command buttons from a Tag "caption-tooltip" (and the
// hand cursor for every command button), pictures' tooltips from their Tag, and any other
// control's caption from its Tag and tooltip from the id in its tooltip. Only ids above 1000
// are translated; the window caption is looked up whatever its id. An id the table lacks
// leaves its property as designed.
//
// It also rebuilds what no property carries in three windows it knows by name: the event
// editor's action list and the clock button of "frmLIVE", the position list of "frmEQUIPES",
// and the tab captions and user-statistic headings of "frmSTATS". Controls of other loaded
// windows inside this one (the main window's MDI children) are left to their own call.
//
// With the trace display on (first user-statistic label beginning with "QZ-TRACE") every
// translated text is preceded by its id.
void ApplyLanguage(QWidget* window, const Module1& state);
