/*
 * Makes the slot that writes a form's field lines, in one run or split between the two branches of
 * a generated IF. The printing is done by the function inside the slot, which keeps a reference to
 * the context, so the context must outlive the slot.
 */
#include "generator/form_pages.h"

#include "generator/form_layout.h"

namespace talvenor {

namespace {

constexpr const char* kFirstPage = "\n\tIF {P}_PAGE = 1\t\t&&\tThe form's first page: fields 1 to 40";
constexpr const char* kSecondPage = "\n\tELSE\t\t\t&&\tIts second page: fields 41 to {LAST_FIELD}";
constexpr const char* kPagesEnd = "\n\tENDIF";

}  // namespace

Slot lines_of_each_page(const GeneratorContext& ctx, std::string_view name,
                        std::function<void(int)> line) {
  return {name, [&ctx, line] {
            const int count = ctx.field_count();
            if (!ctx.view.form_has_two_pages()) {
              for (int i = 1; i <= count; ++i) line(i);
              return;
            }
            for (int page = 1; page <= 2; ++page) {
              // With 45 fields, the first turn writes 1 to 40 and the second, after ELSE, 41 to
              // 45.
              ctx.print(page == 1 ? kFirstPage : kSecondPage, {{"LAST_FIELD", count}});
              ProgramWriter::Indented in(ctx.out);
              for (int i = 1; i <= count; ++i)
                if (form_page(i) == page) line(i);
            }
            ctx.print(kPagesEnd);
          }};
}

}  // namespace talvenor
