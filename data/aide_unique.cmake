# Joins the help pages into one self-contained HTML file, for the installation medium where
# the help travels as a single file: each page becomes a section, links between pages become
# links to sections, and the style sheet is embedded.
# cmake -DDOSSIER=<help folder> -DPAGES=index.html,... -DSORTIE=<file> -P aide_unique.cmake
string(REPLACE "," ";" PAGES "${PAGES}")
file(READ ${DOSSIER}/style.css style)
set(corps "")
foreach(page IN LISTS PAGES)
  file(READ ${DOSSIER}/${page} html)
  string(REGEX REPLACE "^.*<body>" "" html "${html}")
  string(REGEX REPLACE "</body>.*$" "" html "${html}")
  string(REGEX REPLACE "href=\"([a-z0-9-]+)\\.html\"" "href=\"#\\1\"" html "${html}")
  string(REGEX REPLACE "\\.html$" "" ancre "${page}")
  string(APPEND corps "<section id=\"${ancre}\">\n${html}</section>\n<hr>\n")
endforeach()
file(WRITE ${SORTIE} "<!DOCTYPE html>
<html lang=\"fr\">
<head>
<meta charset=\"utf-8\">
<title>Aide d'Orbilune</title>
<style>
${style}</style>
</head>
<body>
${corps}</body>
</html>
")
