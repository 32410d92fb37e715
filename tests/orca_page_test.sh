#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page as `make web` builds it (the web_page_build test installs it into SITE), in Debian's
# Firefox under Orca (orca_test.sh), served by desktop/web/serve.mjs.
# Usage: orca_page_test.sh SOURCE_DIR SITE
set -euo pipefail
source_dir=$1 site=$2
bash "$source_dir/tests/orca_test.sh" orca_hears_page.py "$source_dir/desktop/web/serve.mjs" "$site"
