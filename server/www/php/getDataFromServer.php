<?php
// The server's date and time in UTC as plain text, "2026-05-01 12:34:56". The game only compares two
// readings, so any fixed zone would do; UTC keeps it the same wherever the server stands.
header('Content-Type: text/plain; charset=utf-8');
header('Cache-Control: no-store');
echo gmdate('Y-m-d H:i:s');
