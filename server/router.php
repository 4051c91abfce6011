<?php
// Router for PHP's built-in server (scripts/serve.sh). The language tables are served straight from
// assets/Glossaria/Lang/, so they are not copied into server/; everything else is a file under www/
// (the time endpoint, later the web build), which the built-in server serves or runs itself.
$path = parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH);
if (is_string($path) && preg_match('#^/Glossaria_Languages/([A-Za-z]{2,8})\.xml$#', $path, $match)) {
    $file = __DIR__ . '/../assets/Glossaria/Lang/' . $match[1] . '.xml';
    if (!is_file($file)) {
        http_response_code(404);
        header('Content-Type: text/plain; charset=utf-8');
        echo "no language table " . $match[1] . "\n";
        return true;
    }
    header('Content-Type: application/xml; charset=utf-8');
    header('Content-Length: ' . filesize($file));
    readfile($file);
    return true;
}
return false;
