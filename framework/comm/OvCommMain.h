#pragma once

// Registers every reflected class of the communication library, in a fixed order, once.
// The program calls it right after ovCoreClassesRegister, before any other thread starts.
void ovCommClassesRegister();
