/*
 * Creates the items that stand directly on the table: the dice tray, two title labels at the title
 * place, and the version label near the bottom right. Creation order sets stacking, since later
 * siblings are drawn above earlier ones. So the empty second title is made first, lies under the
 * first, and is then given the first's size so both cover the same area.
 */
#include "table/qt/panels/table_titles.h"

#include <QGraphicsDropShadowEffect>

#include "table/qt/panels/table_places.h"
#include "kit/qt/program_identity.h"
#include "kit/qt/widgets/game_name.h"
#include "kit/qt/widgets/picture_holder.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/table_control_names.h"

namespace rollwell {

namespace {

// Gold bold italic 34-pixel serif with a soft black shadow offset by 2 and 2, sized to its caption
// and then moved to titlePlace.
TextLabel* addTitle(QWidget* table, int index, const QString& caption) {
    auto* title = new TextLabel(gameName(tableNames::gameTitles, index), table);
    QFont face(QStringLiteral("DejaVu Serif"));
    face.setPixelSize(34);
    face.setWeight(QFont::Bold);
    face.setItalic(true);
    title->setFont(face);
    title->setTextColour(QColor(246, 208, 104));
    title->setText(caption);
    // Needs the font and text already set, since the size is taken from them.
    title->fitToText();
    title->move(tablePlaces::titlePlace);
    auto* shadow = new QGraphicsDropShadowEffect(title);
    shadow->setBlurRadius(6);
    shadow->setOffset(2, 2);
    shadow->setColor(QColor(0, 0, 0, 200));
    title->setGraphicsEffect(shadow);
    return title;
}

TextLabel* addVersion(QWidget* table) {
    auto* version = new TextLabel(gameName(tableNames::version), table);
    version->setTextColour(QColor(236, 228, 208));
    version->setText(versionCaption(programVersion()));
    version->fitToText();
    // The place depends on the fitted size, so this follows fitToText. At 96 dpi the twips per
    // pixel are 15. A 100 by 20 label then goes to x = 1024 - 115 = 909 and y = 764 - 50 = 714.
    version->move(tablePlaces::versionPlace(version->size(), tablePlaces::twipsPerPixel(table->logicalDpiX())));
    return version;
}

}  // namespace

TableTitles addTableTitles(QWidget* table) {
    TableTitles titles;
    titles.diceTray = new PictureHolder(gameName(tableNames::diceTray), table);
    // The second title has no text and stands where the first does, below
    // it, so a click on the title reaches the first.
    titles.gameName[1] = addTitle(table, 1, QString());
    titles.gameName[0] = addTitle(table, 0, QStringLiteral("      1 Rollwell Game"));
    // The empty caption gave this label its own size; copying the first title's size makes it
    // cover the same area.
    titles.gameName[1]->resize(titles.gameName[0]->size());
    titles.version = addVersion(table);
    return titles;
}

}  // namespace rollwell
