/*
 * Defines the single process-wide audio state; music starts switched off.
 */
#include "audio/AudioState.h"

AudioState audio;
