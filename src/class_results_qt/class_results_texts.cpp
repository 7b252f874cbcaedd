#include "class_results_qt/class_results_texts.h"

#include "levels/game_tables.h"

namespace cosmo {

QString ClassResultsTexts::area_name(int area) {
    // The game's own names of the areas, as its Subject menu gives them.
    const std::string title = subject_area_title(area);
    if (title.empty()) return tr("Area %1").arg(area);
    return QCoreApplication::translate("SubjectArea", title.c_str());
}

QString ClassResultsTexts::rank_name(std::string_view rank) {
    return QCoreApplication::translate("Ranks", std::string {rank}.c_str());
}

QString ClassResultsTexts::level_name(int level) {
    if (level == -1) return tr("IQ test");
    return tr("Level %1").arg(level);
}

} // namespace cosmo
