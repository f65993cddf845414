#pragma once

#include "shell/Form.h"
#include "foundation/ReportDocument.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

struct Module1;
class MessageSink;
class QFrame;
class QInputDialog;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollBar;
class QSlider;

// The print preview: holds the pages of every printed report (the report page protocol of
// ReportPages), shows one page at a time at the zoom of its slider, pages through the report,
// changes its subtitle and prints it through the printer-settings dialog, where "print to file"
// gives a PDF.
//
// One window at a time: a report producer takes it from Load() and follows the protocol. It is
// a top-level window kept in front of the program's main window and closed with it. All
// lengths of its design are twips, 15 to a screen pixel.
class frmPRINT : public Form<QWidget>, public ReportPages {
 public:
  frmPRINT(Module1& state, QWidget* owner = nullptr);
  ~frmPRINT() override;

  // The loaded preview, created (not shown) when there is none; owner is the producer's window,
  // whose main window keeps the preview in front of it.
  static frmPRINT* Load(Module1& state, QWidget* owner);
  // The loaded preview, or nullptr.
  static frmPRINT* Loaded();

  // Where a printer error is told; nullptr (the default) shows a message box. Tests collect it.
  void setMessageSink(MessageSink* sink) { sink_ = sink; }

  // The report page protocol.
  void Show() override;
  void dostart() override;
  ReportPage& Picture1(int page) override { return document_.Picture1(page); }
  const QImage& Picture2() const override { return document_.Picture2(); }
  void Refresh() override;
  void doend() override;
  void SetDocumentName(const QString& name) override { document_.SetDocumentName(name); }

  ReportDocument& Document() { return document_; }

  // Handlers.
  void Form_Resize();
  void cmdPREVIOUS_Click();
  void cmdNEXT_Click();
  void Slider1_Change();
  void HBar_Change();
  void VBar_Change();
  void Command1_Click();  // print
  void Command2_Click();  // close
  void Command3_Click();  // change the subtitle

  // The subtitle change once the user has answered (Command3 asks). Cancelling the question
  // does not come here: it changes nothing.
  void ChangeTitle(const QString& answer);
  // The subtitle question that Command3 shows: its fixed texts, the current subtitle as the
  // answer, wide enough for its caption and for the subtitle in its text box.
  std::unique_ptr<QInputDialog> TitleQuestion();

  // Printing, the parts around the printer-settings dialog: the settings it opens with (the
  // printer last chosen, pages 1 to ReportPageCount, the report's orientation, the report's name
  // as the document's, and the file a print to a file is offered), and the printing of the pages
  // and copies chosen there. The copies are printed here, one after the other, and the printer's
  // own copy count is set to 1. A report printed to a file leaves its folder as the one offered
  // next, for this run of the program. The file is replaced only by the whole report: a print
  // that cannot be written whole is told as a printer error and leaves the file as it was.
  void PresetPrinter(QPrinter& printer) const;
  void PrintOn(QPrinter& printer);
  // The file a print to a file is offered: the report's name (ReportDocument::DocumentName) with
  // ".pdf", in the folder this run last printed a report to as a file, else the home folder.
  QString PrintFileOffered() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The wheel scrolls the page: up and down, or left and right with Shift or a sideways wheel.
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape closes the window as its Close button does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Form_Load();
  void ShowPage();       // the page display: the current page at the slider's zoom
  void ShowPageLabel();  // lblpage
  void SetupScrollBars();
  // PicINNER kept at its scrolled place along a needed scroll bar, centred in the grey area
  // along a side that needs none.
  void PlacePage();
  // PrintPages on a printer that writes a PDF file, through a temporary file beside it.
  bool PrintToFile(QPrinter& printer, int first, int last, int copies, const QStringList& trace, MessageSink& sink);

  Module1& state_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<MessageSink> boxSink_;
  ReportDocument document_;
  std::unique_ptr<QPrinter> printer_;  // the printer last chosen, kept while the window is open

  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* cmdPREVIOUS = nullptr;
  QPushButton* cmdNEXT = nullptr;
  QLabel* lblpage = nullptr;
  QSlider* Slider1 = nullptr;
  QFrame* PicFRAME = nullptr;
  QWidget* viewport_ = nullptr;  // PicFRAME's inside, which clips PicINNER
  class PagePicture;
  PagePicture* PicINNER = nullptr;
  QScrollBar* HBar = nullptr;
  QScrollBar* VBar = nullptr;
};
