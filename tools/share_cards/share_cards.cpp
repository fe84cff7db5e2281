// Draws three share cards (a classic round, a level round, the widest texts a card can get) into
// PNGs, the way the share service draws them, for a person to look at.
//   zk_share_cards OUT_DIR
#include "app/app_font.h"
#include "screens/share/share_card.h"
#include "ui/theme.h"

#include "../shot_tool.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    ShotArgs args;
    if (const int failed = args.parse(app.arguments(), "zk_share_cards OUT_DIR"))
        return failed;
    zk::use_app_font();
    const auto theme = zk::build_theme();
    struct Sample
    {
        const char *file;
        QString game;
        QVariantMap record;
        bool store_link;
    };
    const QList<Sample> samples{
        {"card_classic.png", QStringLiteral("fast_tap"),
         {{"level", 0}, {"value_text", "57"}, {"unit_text", "taps in 10 seconds"}, {"badge", "Lightning Fingers"},
          {"nickname", "Ace"}},
         true},
        {"card_level.png", QStringLiteral("reaction_test"),
         {{"level", 7}, {"stars", 2}, {"value_text", "243"}, {"unit_text", "ms average of 3"},
          {"detail_text", "251 · 238 · 240 ms"}, {"badge", "Quick"}},
         false},
        {"card_worst.png", QStringLiteral("number_rush"),
         {{"level", 20}, {"stars", 3}, {"value_text", "1000"}, {"unit_text", "points"},
          {"detail_text", "Time 59.99 s · 9999 misses · counting down · letters and mirrored tiles all round"},
          {"nickname", "WWWWWWWWWWWWWWWW"}},
         true},
    };
    for (const Sample &sample : samples) {
        zk::ShareCard card(theme->label(QStringLiteral("BadgeLabel")));
        card.setup(sample.game, sample.record, sample.store_link);
        if (!save_shot(card.render(), args.out.filePath(QString::fromLatin1(sample.file))))
            return 1;
    }
    return 0;
}
