#pragma once
// The interface language as the PX420 screen chooses by it: the firmware check and the user
// guide are asked for in its two-letter code, and the guide is offered in Russian only.
//
//   firmwareDialog_->checkStart(serial, version, languageCodeGet(), false);
//   actBtnShowReferenceManual_->visibleSet(isLanguageRu());

#include "framework/core/OvString.h"

// The first two characters of the interface locale ("ru" of "ru_RU"); a shorter locale whole.
OvString languageCodeGet();
bool isLanguageRu();
