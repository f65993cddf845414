#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <functional>

class MessageSink;
class QCalendarWidget;
class QDate;
class QFileDialog;
class QAbstractButton;
class QLabel;
class QToolButton;
class QTreeView;
class QMdiSubWindow;
class QMessageBox;
class QString;
class QWidget;

// Colours the stat and shot buttons of the live window (command buttons whose name begins
// with "cmdBUT": cmdBUTA, cmdBUTFT, ...) and no other button.
void SetStatButtonsColor(QWidget* liveWindow, qint32 colour);
// The same on the loaded "frmLIVE"; nothing when the live window is not loaded.
void SetStatButtonsColor(qint32 colour);

// A form shown inside the main window sits in a frame that can hold the keyboard focus itself
// (it takes it when the user clicks the frame, or when none of the form's controls will).
// After this call, keys pressed while the frame has the focus go to the form, as if one of its
// controls had them, so the form's key handler sees every key while it is the active window.
// Call it once the form is in its frame.
void ForwardFrameKeys(QWidget* form);

// Makes a one-line label's text fit its box: the label's design font (the font it had at the
// first call) when the text fits in it, else that font made smaller (FittedFont), not below
// smallestPoints, and where even that is too wide the text cut with "..." (the whole text then
// in its tool tip). Call it again after each change of the text.
void FitLabelText(QLabel* label, double smallestPoints = 6.0);

// Makes a push button's caption (a user statistic's abbreviation, up to the user) fit its face:
// the button's design font (its font at the first call) when it fits, else that font made
// smaller (FittedFont). Call it again after each change of the text.
void FitButtonText(QAbstractButton* button);

// Makes a tool button a date picker's drop-down button: a click opens a calendar under it, in
// the language in force (languageOffset 0 English, else French). The calendar has the keyboard
// while it is open: the arrow keys move the day, Enter takes the day shown, Esc closes it. A
// day clicked or taken with Enter closes the calendar and goes to chosen. Returns the calendar.
QCalendarWidget* AttachDropDownCalendar(QToolButton* button, qint16 languageOffset,
                                        std::function<void(const QDate&)> chosen);
// The width a window needs for the window manager to draw its whole caption beside the window's
// icon and its buttons.
int CaptionRoom(const QString& caption);
// A message box sizes itself to its text: with a short text its caption ("KORVANE - Warning") was
// cut in its title bar. This makes it at least as wide as its caption needs.
void FitCaption(QMessageBox& box);

// The toolkit's own file dialog made as large as the screen allows, with its columns as wide as
// what they list once the folder is read: game files of one day differ only in their teams, at
// the end of their names, and a name cut in its middle hid that.
void FitFileDialog(QFileDialog& dialog);
// A file to open, in a fitted dialog: its caption, starting folder and filters ("description
// (patterns)", several joined by ";;"). Empty when cancelled.
QString AskFileToOpen(QWidget* parent, const QString& title, const QString& folder, const QString& filters);
// A folder, in a fitted dialog that lists folders only; empty when cancelled.
QString AskFolder(QWidget* parent, const QString& title, const QString& folder);
// Where to save a game, in a fitted dialog: "Save Game as..." on game files, starting on the
// proposed path (its folder and name), ".GAM" added to a name typed without a suffix. Empty when
// cancelled.
QString AskGameFileToSave(QWidget* parent, int languageOffset, const QString& proposed);

// Makes a label's number (a score, a count) show whole however many digits it has: the label's
// design font when it fits, else that font made as much smaller as it needs; never cut. Call it
// again after each change of the text.
void FitNumberText(QLabel* label);

// Shows a sunken panel's four sides on a white or near-white ground: it draws its right and
// lower sides in the light shade, the ground itself there; they take the middle grey instead.
void ShowSunkenSides(QWidget* panel);

// Gives a list's column (from 0) the width its widest cell needs to show whole, or width when
// that is more: a long game's figures are never cut. The cells' texts as the list elides them:
// unrounded, in the cell's own font or else the list's, the style's text margin on either side.
void FitColumnToCells(QTreeView* list, int column, int width);

// Where a window of the given inside size stands whole inside a screen's available area with the
// window manager's frame (frame: its margins) around it: where it stands now (current, its inside),
// moved in where its frame runs past the area; or, where the area cannot hold that size with the
// frame, the whole area, the frame taken off.
QRect PlaceWithinArea(const QRect& available, const QMargins& frame, const QRect& current, const QSize& inside);
// Shows a top-level window of that inside size whole inside its screen's available area
// (PlaceWithinArea). The window manager draws the frame once the window shows, and tells its size
// some moments later: the window is placed again then (a frame never told counts as none).
void ShowWithinScreen(QWidget* window, const QSize& inside);

// Places a window centred over its owner's main window (its size as it will show), kept on the
// owner's screen. Nothing when the window has no owner.
void CentreOverOwner(QWidget* window);

// Shows a form's frame maximised in the main window. Restored later, the frame comes back at the
// form's own designed size (its size when it was put in the frame, DesignedSize) with room for the
// frame's title bar and borders, not at the few pixels of an empty frame; MaximisedChild then fits
// it into the main window.
void ShowMaximisedInFrame(QMdiSubWindow* frame);
// The form's designed size that ShowMaximisedInFrame noted; invalid for another frame.
QSize DesignedSize(const QMdiSubWindow* frame);
// What a frame adds to its form's size: its borders and its title bar.
QSize FrameDecoration(const QMdiSubWindow* frame);

// True when Qt offers somewhere to print: a printer, or its PDF writer, which counts as one.
bool PrintDestinationAvailable();

// Before printing: true when there is a print destination; otherwise tells the user
// "No default printer installed." under "Printer Error" (fixed English texts) and returns
// false. destinationAvailable and sink (nullptr: a message box) are replaced in tests.
bool CheckDefaultPrinter(QWidget* parent = nullptr,
                         const std::function<bool()>& destinationAvailable = PrintDestinationAvailable,
                         MessageSink* sink = nullptr);
