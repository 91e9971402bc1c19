#pragma once
// Every type word of the signature texts, with its conversion in both directions: the
// tags of OvCallWord that the signature shapes are made of.

#include "framework/reflection/OvCallWordsInteger.h"
#include "framework/reflection/OvCallWordsObject.h"
#include "framework/reflection/OvCallWordsText.h"
#include "framework/reflection/OvCallWordsWide.h"
