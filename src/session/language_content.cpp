#include "session/language_content.h"

#include "content/catalogue.h"
#include "content/picture_descriptions.h"
#include "platform/desktop.h"
#include "platform/translation.h"
#include "session/program_state.h"

namespace cosmo {

namespace {
constexpr const char* catalogue_file = "solar4z_numb.txt";
}

std::string read_language_content(ProgramState& state, const Desktop& desktop) {
    Catalogue catalogue;
    load_category_tables(catalogue);
    const std::string file = desktop.content_file(catalogue_file);
    const bool read = load_catalogue(catalogue, file);
    const std::string fault = read ? catalogue_fault(catalogue) : std::string {};
    // Without its descriptions a picture card reads as a picture: the game goes on.
    state.picture_descriptions =
        load_picture_descriptions(desktop.content_file(picture_descriptions_file));
    state.catalogue = std::move(catalogue);
    if (!read)
        return fill(desktop.tx("Startup", "Cosmolark cannot start: the content file \"%1\" is "
                                          "missing from the game's folder or cannot be read."),
                    {file});
    if (!fault.empty())
        return fill(desktop.tx("Startup",
                               "Cosmolark cannot start: the content file \"%1\" is damaged: %2."),
                    {file, fault});
    return {};
}

} // namespace cosmo
