/*
 * Keeps the current page output in a function-local static, which the getter copies and the setter
 * replaces.
 */
#include "pageoutput.h"

namespace {

std::shared_ptr<PageOutput> &current()
{
    static std::shared_ptr<PageOutput> output;
    return output;
}

} // namespace

std::shared_ptr<PageOutput> currentPageOutput()
{
    return current();
}

void setCurrentPageOutput(std::shared_ptr<PageOutput> output)
{
    current() = std::move(output);
}
