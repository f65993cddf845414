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
// A window with texts that no property carries (a list it fills, a caption made of parts)
// rebuilds them itself through OwnTexts, which this calls last, so the window has the last word
// over what the design gave (a caption with the game's path in it). Controls of other loaded windows inside this one (the main window's MDI children)
// are left to their own call.
//
// With the trace display on (first user-statistic label beginning with "QZ-TRACE") every
// translated text is preceded by its id.
void ApplyLanguage(QWidget* window, const Module1& state);

// The localiser's hook in a window: puts the current language's texts into what the window
// builds itself. trace: the trace display is on (each text preceded by its id where the
// window's texts carry one).
class OwnTexts {
 public:
  virtual void LocaliseOwnTexts(int languageOffset, bool trace) = 0;

 protected:
  ~OwnTexts() = default;
};
