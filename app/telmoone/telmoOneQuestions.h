#pragma once
// The screen's questions, titled "TELMO ONE" in every language: a yes-or-no question, and the
// one asked before readings that exist only in the screen are dropped.
//
//   if (telmoOneAnsweredYes(ovText(u"Do you want to continiue the previous session?"))) { ... }
//   if (!telmoOneUnsavedDropConfirm([this] { return tableSave(); })) { return; }

#include <functional>

// The question in the interface language, Yes focused; true for Yes.
bool telmoOneAnsweredYes(const char16_t* question);

// "Do you want to save it?" with Yes, No and Cancel (Escape): true when the readings may go,
// after Yes only once the save reports them written; false for Cancel and for a save that was
// cancelled or failed, which keep them.
bool telmoOneUnsavedDropConfirm(const std::function<bool()>& save);
