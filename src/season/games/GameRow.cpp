/*
 * Holds the header texts of one team's hidden block, built once on the first call and shared by
 * every later caller.
 */
#include "season/games/GameRow.h"

const std::vector<QString>& BlockHeaders() {
  // Exactly GameCol::BlockSize (26) texts, in BlockCol order, so index j is the header of cell
  // base + j of either team's block.
  static const std::vector<QString> headers = {
      QStringLiteral("FG"), QStringLiteral("FGA"), QStringLiteral("F3"),  QStringLiteral("F3A"), QStringLiteral("FT"),
      QStringLiteral("FTA"), QStringLiteral("LG"), QStringLiteral("LGA"), QStringLiteral("LD"),  QStringLiteral("LDA"),
      QStringLiteral("PB"), QStringLiteral("PBA"), QStringLiteral("DK"),  QStringLiteral("DKA"), QStringLiteral("A"),
      QStringLiteral("ST"), QStringLiteral("TO"),  QStringLiteral("BS"),  QStringLiteral("ORB"), QStringLiteral("DRB"),
      QStringLiteral("U1"), QStringLiteral("U2"),  QStringLiteral("PF"),  QStringLiteral("TF"),  QStringLiteral("S2"),
      QStringLiteral("S3")};
  return headers;
}
