/*
 * Gathers what a reader finds damaged in one file and tells it in a single translated message.
 * addLines and add count every finding but keep only the first kListed of them for the list. text
 * builds the message in one language. report shows it in the user's language together with
 * language 0, and only when something was found.
 */
#include "foundation/FileDamage.h"

#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

using platform::ProfileStore;

void FileDamage::addLines(const ProfileStore::File& file) {
  for (const ProfileStore::Damage& d : file.damage) {
    const int id = d.kind == ProfileStore::Damage::Kind::IncompleteLastLine ? kIncompleteLastLineTextId
                                                                            : kControlCharactersTextId;
    // The line number travels as text, so that it fills "%1" like any other argument.
    add(id, QString::number(d.line), d.text);
  }
  // Lines beyond those the store lists count all the same.
  count_ += file.damagedLines - static_cast<qint64>(file.damage.size());
}

void FileDamage::add(int textId, const QString& arg1, const QString& arg2) {
  ++count_;
  if (items_.size() < static_cast<size_t>(kListed)) items_.push_back({textId, arg1, arg2});
}

namespace {

// text with "%1" and "%2" replaced in one pass, so that an argument holding "%2" stays as it is.
QString filled(const QString& text, const QString& arg1, const QString& arg2) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A "%" followed by anything other than 1 or 2, or standing last, is copied unchanged.
    if (text[i] == u'%' && i + 1 < text.size() && (text[i + 1] == u'1' || text[i + 1] == u'2')) {
      out += text[i + 1] == u'1' ? arg1 : arg2;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

QString FileDamage::text(const QString& path, int languageOffset) const {
  QString out = Tr(kDamagedFileTextId, languageOffset) + u'\n' + path + u'\n';
  for (const Item& item : items_)
    out += u'\n' + filled(Tr(item.textId, languageOffset), QuotedLine(item.arg1), QuotedLine(item.arg2));
  const qint64 more = count_ - static_cast<qint64>(items_.size());
  // With 14 findings, 10 are listed and "%1" becomes 4.
  if (more > 0) out += u'\n' + Tr(kMoreDamageTextId, languageOffset).replace(QLatin1String("%1"), QString::number(more));
  return out;
}

void FileDamage::report(MessageSink& sink, const QString& path, int languageOffset) const {
  if (!empty()) sink.showTranslatedMessage(Tr(1060, languageOffset), text(path, languageOffset), text(path, 0));
}
