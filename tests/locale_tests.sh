#!/bin/sh
# Runs a window test under the locale of ORBILUNE_LOCALE_TESTS (C.UTF-8 when unset).
LC_ALL="${ORBILUNE_LOCALE_TESTS:-C.UTF-8}"
export LC_ALL
exec "$@"
