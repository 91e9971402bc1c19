#include "framework/events/OvEventSubscriber.h"

#include "framework/core/OvException.h"
#include "framework/core/OvStringTokenizer.h"
#include "framework/events/OvEvent.h"
#include "framework/events/OvEventDispatcher.h"

namespace {

constexpr const char16_t* categorySeparators = u",; \n\r\t";

} // namespace

OvEventSubscriber::OvEventSubscriber(const OvString& categories, std::uint32_t priority)
    : categories_(OvString()) {
    if (categories.empty()) {
        categoriesDefaultSet();
    } else {
        categoriesSet(categories);
    }
    subscribe(priority);
}

OvEventSubscriber::~OvEventSubscriber() {
    {
        OvCriticalSectionLocker guard(lock_);
        if (!registered_) {
            return;
        }
    }
    unsubscribe();
}

void OvEventSubscriber::subscribe(std::uint32_t priority) {
    OvEventDispatcher::subscribe(*this, priority);
}

void OvEventSubscriber::unsubscribe() {
    OvEventDispatcher::unsubscribe(*this);
}

void OvEventSubscriber::categoriesSet(const OvString& categories) {
    categories_.clear();
    OvStringTokenizer tokens(categories, categorySeparators);
    while (tokens.moreTokens()) {
        const OvString category = tokens.nextToken();
        if (category.empty()) {
            OvException::Throw(u"Subscriber category must not be empty");
        }
        categories_.itemAddOrValueSet(category, OvVariant::nullGet(), false);
    }
    if (categories_.isEmpty()) {
        categoriesDefaultSet();
    }
}

void OvEventSubscriber::categoriesDefaultSet() {
    categories_.clear();
    categories_.itemAddOrValueSet(OvString(OvEvent::defaultCategory), OvVariant::nullGet(), false);
}

bool OvEventSubscriber::receives(const OvString& category, const OvString& wildcard) const {
    {
        OvCriticalSectionLocker guard(lock_);
        if (!active_) {
            return false;
        }
    }
    return categories_.itemExists(category) || categories_.itemExists(wildcard);
}

bool OvEventSubscriber::hearsLog() const {
    return categories_.itemExists(OvString(OvEventDispatcher::logCategory)) ||
           categories_.itemExists(OvString(OvEventDispatcher::anyCategory));
}
