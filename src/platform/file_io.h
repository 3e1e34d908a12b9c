#pragma once

// The files the tool reads and writes, in three parts: reading inputs whole or in part, the
// atomic replacement of one file or many, and of a pair of files that belong together.
#include "platform/file_pair_writing.h"
#include "platform/file_reading.h"
#include "platform/file_writing.h"
