#include "PrintedForm.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"
#include "foundation/ReportPage.h"
#include "manual/forms/FormRender.h"
#include "manual/forms/InputForm.h"

#include <QPainter>
#include <QStringList>

PrintedForm::PrintedForm(const std::vector<int>& jerseys)
    : state_(std::make_unique<Module1>()), document_(std::make_unique<ReportDocument>(*state_)) {
  QStringList texts;
  for (int j : jerseys) texts << QString::number(j);
  forms::InputForm(*state_, *document_, QString(), texts).RapportDePartie(!jerseys.empty());
}

PrintedForm::~PrintedForm() = default;

PrintedForm::Page PrintedForm::Rendered(forms::FormPage form, double scale) const {
  Page page{QImage(), forms::kLetterScale * scale, forms::kLetterOffset};
  page.grey = forms::RenderPage(document_->Picture1(int(form)), page.scale, page.offset, forms::kLetterCanvas)
                  .convertToFormat(QImage::Format_Grayscale8);
  return page;
}

PrintedForm::Page PrintedForm::Printed(forms::FormPage form, const Sheet& sheet, double printScale) const {
  const ReportPage& picture = document_->Picture1(int(form));
  const QSize area = sheet.size - QSize(2 * sheet.margin, 2 * sheet.margin);
  QRectF placed = ReportDocument::PrintedRect(picture.Width(), picture.Height(), area.width(), area.height());
  placed.setSize(placed.size() * printScale);
  placed.translate(sheet.margin, sheet.margin);
  QImage image(sheet.size, QImage::Format_RGB32);
  // A printer's resolution: the page's picture plays back at it as it does on the printer.
  image.setDotsPerMeterX(qRound(300 / 0.0254));
  image.setDotsPerMeterY(qRound(300 / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  picture.DrawPicture(painter, placed);
  painter.end();
  return {image.convertToFormat(QImage::Format_Grayscale8), placed.width() / forms::kPageWidth, placed.topLeft()};
}
