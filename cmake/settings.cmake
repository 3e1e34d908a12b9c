# Texts and places a distributor fills in when building the product. Each one is a
# cache variable, so `cmake -DPEMBLOR_PORTAL_ADDRESS=...` changes it without editing code.
set(PEMBLOR_APP_ID "org.example.pemblor"
    CACHE STRING "Reverse-DNS id of the desktop entry, the icon and the AppStream metadata")
set(PEMBLOR_PORTAL_ADDRESS "www.example.org/glcd"
    CACHE STRING "Community portal address that completes the portal comment line of every table")
set(PEMBLOR_SAVE_FOLDER_DEFAULT "c:\\archivos de programa\\zezeriroz\\inc"
    CACHE STRING "Folder offered first by the save dialog when it exists (the BASIC compiler's include folder)")
set(PEMBLOR_LINK1_TEXT "www.example.org/glcd" CACHE STRING "Shown text of the portal link (Label9)")
set(PEMBLOR_LINK1_TARGET "https://www.example.org/glcd" CACHE STRING "Target of the portal link (Label9)")
set(PEMBLOR_LINK2_TEXT "www.example.net/autor" CACHE STRING "Shown text of the personal-site link (Label12)")
set(PEMBLOR_LINK2_TARGET "https://www.example.net/autor" CACHE STRING "Target of the personal-site link (Label12)")
set(PEMBLOR_LINK3_TEXT "www.example.com/patrocinador" CACHE STRING "Shown text of the sponsor link (Label2)")
set(PEMBLOR_LINK3_TARGET "https://www.example.com/patrocinador" CACHE STRING "Target of the sponsor link (Label2)")
set(PEMBLOR_ABOUT_ADDRESS "www.example.org/glcd" CACHE STRING "Web address shown in the About window")
set(PEMBLOR_ABOUT_CREDITS
    "Ana [www.example.org/ana], Bruno [Brun0], Carla [Karla], Diego [www.example.org/diego], Elena [Lena], Fabio [Fab], Gabriel [Gabo], Helena [www.example.org/helena], Ivan [Vanchi], Julia [Juli], Kevin [K3v], Lucia [www.example.org/lucia]. Expertos en programacion: Mario [Mr. M] y Nora [N0r4]. Rutinas de color: R2K, a quien toda la comunidad del foro agradece las unicas rutinas en C para manejar GLCD a color."
    CACHE STRING "Credits paragraph of the About window")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in
               ${CMAKE_BINARY_DIR}/generated/pemblor_settings.h @ONLY)
