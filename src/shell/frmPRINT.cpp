#include "shell/frmPRINT.h"

#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "shell/MessageBoxSink.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "shell/WindowUtil.h"
#include "platform/WholeFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QWheelEvent>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerPixel = 15;
// The band at the top that holds the buttons, the page label and the zoom slider.
constexpr double kBand = 400;

int Px(double twips) { return qRound(twips / kTwipsPerPixel); }
// What a window manager's frame adds to a window's height: its title bar and borders.
constexpr int kFrameAllowance = 32;

// A page drawn on white at a zoom, in screen pixels.
QPixmap PagePixmap(const ReportPage& page, double zoom) {
  const int w = Px(page.Width() * zoom);
  const int h = Px(page.Height() * zoom);
  if (w <= 0 || h <= 0) return QPixmap();
  QPixmap picture(w, h);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    page.DrawPicture(painter, QRectF(0, 0, w, h));
  }
  return picture;
}
double Tw(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace

// PicINNER: the displayed page, a copy of the current page picture drawn once at the zoom
// (frozen), moved inside the viewport by the scroll bars.
class frmPRINT::PagePicture : public QWidget {
 public:
  using QWidget::QWidget;
  void SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
  }
  const QPixmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

namespace {


}  // namespace

frmPRINT* frmPRINT::Loaded() { return dynamic_cast<frmPRINT*>(FindForm(QStringLiteral("frmPRINT"))); }

frmPRINT* frmPRINT::Load(Module1& state, QWidget* owner) {
  if (frmPRINT* loaded = Loaded()) return loaded;
  // Owned by the main window, so that closing the producer's own window leaves the preview.
  QWidget* top = owner;
  while (top && top->parentWidget()) top = top->parentWidget();
  return new frmPRINT(state, top);
}

frmPRINT::frmPRINT(Module1& state, QWidget* owner)
    : Form<QWidget>(QStringLiteral("frmPRINT"), owner),
      state_(state),
      boxSink_(std::make_unique<MessageBoxSink>(this, QMessageBox::Critical)),  // printer errors
      document_(state) {
  setWindowFlags(Qt::Window);
  SetTag(this, QStringLiteral("1310"));

  auto button = [this](const char* name, const QString& caption, const char* tag, int left, int width) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    if (tag) SetTag(b, QString::fromLatin1(tag));
    b->setGeometry(left, 2, width, Px(kBand) - 4);
    return b;
  };
  Command1 = button("Command1", QStringLiteral("Imprimer"), "1311-0", 4, 90);
  Command2 = button("Command2", QStringLiteral("Fermer"), "1088-0", 98, 90);
  Command3 = button("Command3", QStringLiteral("Titre"), "1438-0", 192, 90);
  cmdPREVIOUS = button("cmdPREVIOUS", QStringLiteral("<"), nullptr, 300, 30);
  lblpage = new QLabel(this);
  lblpage->setObjectName(QStringLiteral("lblpage"));
  lblpage->setTextFormat(Qt::PlainText);
  lblpage->setAlignment(Qt::AlignCenter);
  lblpage->setGeometry(334, 2, 100, Px(kBand) - 4);
  cmdNEXT = button("cmdNEXT", QStringLiteral(">"), nullptr, 438, 30);
  Slider1 = new QSlider(Qt::Horizontal, this);
  Slider1->setObjectName(QStringLiteral("Slider1"));
  Slider1->setRange(0, 200);
  Slider1->setValue(100);
  Slider1->setTickPosition(QSlider::TicksBelow);
  Slider1->setTickInterval(25);
  Slider1->setGeometry(486, 2, 200, Px(kBand) - 4);

  PicFRAME = new QFrame(this);
  PicFRAME->setObjectName(QStringLiteral("PicFRAME"));
  PicFRAME->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PicFRAME->setLineWidth(2);
  viewport_ = new QWidget(PicFRAME);
  viewport_->setAutoFillBackground(true);
  QPalette grey = viewport_->palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  viewport_->setPalette(grey);
  PicINNER = new PagePicture(viewport_);
  PicINNER->setObjectName(QStringLiteral("PicINNER"));
  for (QWidget* w : {static_cast<QWidget*>(PicFRAME), viewport_, static_cast<QWidget*>(PicINNER)}) w->installEventFilter(this);
  HBar = new QScrollBar(Qt::Horizontal, this);
  HBar->setObjectName(QStringLiteral("HBar"));
  HBar->hide();
  VBar = new QScrollBar(Qt::Vertical, this);
  VBar->setObjectName(QStringLiteral("VBar"));
  VBar->hide();

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(cmdPREVIOUS, &QPushButton::clicked, this, [this] { cmdPREVIOUS_Click(); });
  connect(cmdNEXT, &QPushButton::clicked, this, [this] { cmdNEXT_Click(); });
  connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
  connect(HBar, &QScrollBar::valueChanged, this, [this] { HBar_Change(); });
  connect(VBar, &QScrollBar::valueChanged, this, [this] { VBar_Change(); });

  Form_Load();
}

frmPRINT::~frmPRINT() = default;

void frmPRINT::Form_Load() {
  ApplyLanguage(this, state_);
  // Smaller than 8000 x 5500 twips the window springs back to that size.
  setMinimumSize(Px(8000), Px(5500));
  resize(Px(14275), Px(10500));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->geometry().width() : width();
  move((screenWidth - width()) / 2, Px(1000));
  // On a small screen (1024 x 768) the design's height would put the bottom of the window, its
  // scroll bar with it, below the screen: the window is made lower so that its frame fits.
  if (screen) {
    const QRect area = screen->availableGeometry();
    const int room = area.bottom() + 1 - y() - kFrameAllowance;
    if (height() > room) resize(width(), qMax(Px(5500), room));
  }
  lblpage->setText(QStringLiteral("Page 1"));
}

void frmPRINT::Show() {
  show();
  raise();
  activateWindow();
}

void frmPRINT::Refresh() { repaint(); }

void frmPRINT::dostart() {
  document_.dostart();
  PicINNER->SetPicture(QPixmap());
}

void frmPRINT::doend() {
  document_.doend();
  cmdPREVIOUS_Click();
}

void frmPRINT::ShowPageLabel() { lblpage->setText(document_.PageLabel()); }

void frmPRINT::ShowPage() {
  if (document_.PictureCount() == 0) return;
  double zoom = Slider1->value() / 100.0;
  if (zoom == 0) zoom = 1;
  const ReportPage& page = document_.Picture1(document_.CurrentPage());
  PicINNER->setGeometry(0, 0, Px(page.Width() * zoom), Px(page.Height() * zoom));
  PicINNER->SetPicture(PagePixmap(page, zoom));
  Form_Resize();
}

void frmPRINT::cmdPREVIOUS_Click() {
  document_.PreviousPage();
  ShowPage();
  ShowPageLabel();
}

void frmPRINT::cmdNEXT_Click() {
  if (document_.NextPage()) ShowPage();
  ShowPageLabel();
}

void frmPRINT::Slider1_Change() { ShowPage(); }

void frmPRINT::HBar_Change() { PicINNER->move(Px(-HBar->value()), PicINNER->y()); }

void frmPRINT::VBar_Change() { PicINNER->move(PicINNER->x(), Px(-VBar->value())); }

void frmPRINT::PlacePage() {
  // Along a scroll bar the page stays where the bar put it; across the grey area it is centred.
  const bool hbar = HBar->isVisibleTo(this), vbar = VBar->isVisibleTo(this);
  const int x = hbar ? qMin(0, PicINNER->x()) : (viewport_->width() - PicINNER->width()) / 2;
  const int y = vbar ? qMin(0, PicINNER->y()) : (viewport_->height() - PicINNER->height()) / 2;
  PicINNER->move(x, y);
}

void frmPRINT::wheelEvent(QWheelEvent* event) {
  QPoint delta = event->angleDelta();
  if (delta.x() == 0 && (event->modifiers() & Qt::ShiftModifier)) delta = QPoint(delta.y(), 0);
  // One notch of the wheel (120) moves the page by three lines of 20 pixels.
  const auto scroll = [](QScrollBar* bar, int notch) {
    if (!bar->isVisibleTo(bar->parentWidget()) || notch == 0) return false;
    bar->setValue(bar->value() - qRound(notch / 120.0 * Tw(60)));
    return true;
  };
  const bool moved = scroll(VBar, delta.y()) | scroll(HBar, delta.x());
  event->setAccepted(moved);
}

bool frmPRINT::eventFilter(QObject* watched, QEvent* event) {
  // The page and the grey area around it take the wheel for the window.
  if (event->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    if (event->isAccepted()) return true;
  }
  return Form<QWidget>::eventFilter(watched, event);
}

void frmPRINT::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Command2_Click();
    return;
  }
  Form<QWidget>::keyPressEvent(event);
}

void frmPRINT::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmPRINT::Form_Resize() {
  Command3->setVisible(!state_.ReportTitle.isEmpty());
  cmdNEXT->setVisible(state_.ReportPageCount != 1);
  cmdPREVIOUS->setVisible(state_.ReportPageCount != 1);
  if (isMinimized()) return;
  if (width() < Px(8000) || height() < Px(5500)) resize(qMax(width(), Px(8000)), qMax(height(), Px(5500)));
  SetupScrollBars();
}

void frmPRINT::SetupScrollBars() {
  if (isMinimized()) return;
  const double border = Tw(PicFRAME->frameWidth() * 2);
  const double needW = Tw(PicINNER->width()) + border;
  const double needH = Tw(PicINNER->height()) + border;
  double availW = Tw(width());
  double availH = Tw(height()) - kBand;
  const double barH = Tw(HBar->sizeHint().height());
  const double barW = Tw(VBar->sizeHint().width());

  bool hbar = needW > availW;
  if (hbar) availH -= barH;
  const bool vbar = needH > availH;
  if (vbar) {
    availW -= barW;
    if (!hbar) {
      hbar = needW > availW;
      if (hbar) availH -= barH;
    }
  }

  PicFRAME->setGeometry(0, Px(kBand), Px(availW), Px(availH));
  viewport_->setGeometry(PicFRAME->contentsRect());
  const double innerW = Tw(viewport_->width());
  const double innerH = Tw(viewport_->height());

  if (hbar) {
    const double range = std::fabs(innerW - Tw(PicINNER->width()));
    HBar->setGeometry(0, Px(availH + kBand), Px(availW), Px(barH));
    HBar->show();
    HBar->setValue(0);
    HBar->setRange(0, qRound(range));
    HBar->setPageStep(qRound(range / 4));
    HBar->setSingleStep(qRound(range / 8));
  } else {
    HBar->hide();
  }
  if (vbar) {
    const double range = std::fabs(innerH - Tw(PicINNER->height()));
    VBar->setGeometry(Px(availW), Px(kBand), Px(barW), Px(availH));
    VBar->setRange(0, qRound(range));
    VBar->setPageStep(qRound(range / 4));
    VBar->setSingleStep(qRound(range / 8));
    VBar->show();
  } else {
    VBar->hide();
  }
  PlacePage();
}

void frmPRINT::ChangeTitle(const QString& answer) {
  if (!document_.ChangeTitle(answer)) return;
  // The current page again, at its natural size inside the displayed page, until the next page
  // or zoom change draws it at the slider's zoom.
  PicINNER->SetPicture(PagePixmap(document_.Picture1(document_.CurrentPage()), 1));
}

std::unique_ptr<QInputDialog> frmPRINT::TitleQuestion() {
  auto question = std::make_unique<QInputDialog>(this);
  question->setInputMode(QInputDialog::TextInput);
  question->setWindowTitle(QStringLiteral("Changement de titre"));
  question->setLabelText(QStringLiteral("Titre du rapport"));
  question->setTextValue(state_.ReportTitle);
  // The window manager draws the caption beside its buttons, and the text box shows the whole
  // subtitle: the text box is made wide enough for both, within the screen.
  const int caption = CaptionRoom(question->windowTitle());
  if (auto* box = question->findChild<QLineEdit*>()) {
    const int text = box->fontMetrics().horizontalAdvance(state_.ReportTitle + QStringLiteral("MM")) + 20;
    const QScreen* screen = this->screen();
    const int most = screen ? screen->availableGeometry().width() - 80 : 940;
    box->setMinimumWidth(qMin(most, std::max({caption, text, 300})));
  }
  return question;
}

void frmPRINT::Command3_Click() {
  const std::unique_ptr<QInputDialog> question = TitleQuestion();
  if (question->exec() != QDialog::Accepted) return;  // cancelled: the subtitle stays as it is
  ChangeTitle(question->textValue());
}

void frmPRINT::Command2_Click() { close(); }

QString frmPRINT::PrintFileOffered() const {
  const QString& last = state_.LastPathPrint;
  const QString folder = !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
  return folder + u'/' + document_.DocumentName() + QStringLiteral(".pdf");
}

void frmPRINT::PresetPrinter(QPrinter& printer) const {
  printer.setFromTo(1, state_.ReportPageCount);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setPageOrientation(state_.ReportPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  printer.setCopyCount(1);
  printer.setDocName(document_.DocumentName());
  // A printer that writes a file (the last print went to one, or there is no other) offers it.
  if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(PrintFileOffered());
}

void frmPRINT::Command1_Click() {
  if (!CheckDefaultPrinter(this)) return;
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  PresetPrinter(*printer_);
  QPrintDialog dialog(printer_.get(), this);
  dialog.setMinMax(1, state_.ReportPageCount);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  // On a printer, the dialog's file box would offer the document's name in the folder the
  // program was started from: it offers the same file as a print to a file does.
  if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
    file->setText(PrintFileOffered());
    // The dialog is made wide enough for the box to show the whole file, within the screen.
    dialog.adjustSize();
    const int missing =
        file->fontMetrics().horizontalAdvance(file->text() + QStringLiteral("MM")) - file->contentsRect().width();
    const QScreen* screen = this->screen();
    const int widest = screen ? screen->availableGeometry().width() - 40 : dialog.width() + missing;
    if (missing > 0) dialog.resize(qMin(dialog.width() + missing, widest), dialog.height());
  }
  if (dialog.exec() != QDialog::Accepted) return;
  PrintOn(*printer_);
}

namespace {

// The printer's settings as the Windows print dialog numbers them, for the trace lines.
QStringList PrinterSettings(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  int duplex = 1;
  if (printer.duplex() == QPrinter::DuplexLongSide || printer.duplex() == QPrinter::DuplexAuto) duplex = 2;
  if (printer.duplex() == QPrinter::DuplexShortSide) duplex = 3;
  const QString name = printer.printerName();
  const QString driver = name.isEmpty() ? QStringLiteral("PDF") : QPrinterInfo::printerInfo(name).makeAndModel();
  return {QString::number(layout.orientation() == QPageLayout::Portrait ? 1 : 2),
          QString::number(printer.colorMode() == QPrinter::Color ? 2 : 1),
          QString::number(duplex),
          QString::number(int(printer.paperSource())),
          QString::number(layout.pageSize().windowsId()),
          QString::number(printer.resolution()),
          driver,
          name.isEmpty() ? printer.outputFileName() : name};
}

}  // namespace

void frmPRINT::PrintOn(QPrinter& printer) {
  const QStringList chosen = PrinterSettings(printer);
  const int copies = qMax(1, printer.copyCount());
  printer.setCopyCount(1);
  int first = 1;
  int last = state_.ReportPageCount;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = qMax(first, printer.fromPage());
    last = qMin(last, printer.toPage());
  }
  if (first > last) return;

  QStringList trace;
  if (state_.UserStatLabels[0].left(8) == QLatin1String("QZ-TRACE")) {
    const QStringList current = PrinterSettings(printer);
    const char* labels[] = {"Orientation : ", "ColorMode   : ", "Duplex : ",  "paperBin : ",
                            "paperSize : ",   "printQuality : ", "Device : ", "Name : "};
    for (int i = 0; i < 8; ++i)
      trace.append(QString::fromLatin1(labels[i]) + current[i] + QStringLiteral("   -   ") + chosen[i]);
  }
  MessageSink& sink = sink_ ? *sink_ : *boxSink_;
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
    document_.PrintPages(printer, first - 1, last - 1, copies, trace, sink);
    return;
  }
  if (PrintToFile(printer, first - 1, last - 1, copies, trace, sink))
    state_.LastPathPrint = QFileInfo(printer.outputFileName()).absolutePath();
}

bool frmPRINT::PrintToFile(QPrinter& printer, int first, int last, int copies, const QStringList& trace,
                           MessageSink& sink) {
  // The printer writes the PDF beside the file, under a name of its own (as the store names its
  // temporary files, so that one a crash leaves goes at the file's next write); the file gets the
  // PDF once it is whole, and only then. The printer is left as it was chosen.
  const QString file = printer.outputFileName();
  const QFileInfo info(file);
  QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  if (!temporary.open()) {
    document_.TellPrinterError(sink);
    return false;
  }
  printer.setOutputFileName(temporary.fileName());
  const bool printed = document_.PrintPages(printer, first, last, copies, trace, sink);
  printer.setOutputFileName(file);
  if (!printed) return false;
  QFile pdf(temporary.fileName());
  const QByteArray bytes = pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
  if (platform::IsWholePdf(bytes) && platform::WriteWholeFile(file, bytes, nullptr)) return true;
  document_.TellPrinterError(sink);
  return false;
}
