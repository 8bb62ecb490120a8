#pragma once
// A line spoken by a character in one language.

#include "toolkit/audio/AudioPiece.h"

class AudioPiece_Voice : public AudioPiece {};
