# The language menu's flags, as art/flags/<name>.png: from the flag package, or drawn here where it has none.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(FLAG_PACKAGE_DIR _wales.svg PATHS /usr/share/iso-flags-svg/country-4x3 REQUIRED)

# Our name for a flag, and the package's.
set(packaged_flags
    afghanistan=af albania=al algeria=dz angola=ao argentina=ar armenia=am australia=au austria=at azerbaijan=az
    bangladesh=bd basque_country=_basque belarus=by belgium=be bosnia_and_herzegovina=ba botswana=bw brazil=br
    bulgaria=bg burkina_faso=bf burundi=bi cambodia=kh canada=ca catalonia=_catalonia chile=cl china=cn colombia=co
    croatia=hr czech_republic=cz democratic_republic_of_the_congo=cd denmark=dk egypt=eg eritrea=er estonia=ee
    ethiopia=et finland=fi france=fr galicia=_galicia georgia=ge germany=de ghana=gh great_britain=gb greece=gr
    haiti=ht hong_kong=hk hungary=hu iceland=is india=in indonesia=id iran=ir ireland=ie israel=il italy=it japan=jp
    kazakhstan=kz kenya=ke kyrgyzstan=kg laos=la latvia=lv lesotho=ls lithuania=lt luxembourg=lu madagascar=mg
    malawi=mw malaysia=my mali=ml malta=mt mexico=mx mongolia=mn myanmar=mm nepal=np netherlands=nl new_zealand=nz
    nigeria=ng north_macedonia=mk norway=no pakistan=pk paraguay=py peru=pe philippines=ph poland=pl
    portugal=pt romania=ro russia=ru rwanda=rw samoa=ws saudi_arabia=sa scotland=_scotland senegal=sn serbia=rs
    singapore=sg slovakia=sk slovenia=si somalia=so south_africa=za south_korea=kr spain=es sri_lanka=lk sweden=se
    switzerland=ch taiwan=tw tajikistan=tj tanzania=tz thailand=th turkey=tr turkmenistan=tm uganda=ug ukraine=ua
    united_states=us uzbekistan=uz vietnam=vn wales=_wales zimbabwe=zw)

function(quorvane_flag name drawing)
    set(picture ${QUORVANE_ASSET_DIR}/art/flags/${name}.png)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --width 128 --height 96 --output ${picture} ${drawing}
        DEPENDS ${drawing} VERBATIM)
    set(flag_pictures ${flag_pictures} ${picture} PARENT_SCOPE)
endfunction()

foreach(flag IN LISTS packaged_flags)
    string(REGEX MATCH "(.+)=(.+)" flag ${flag})
    quorvane_flag(${CMAKE_MATCH_1} ${FLAG_PACKAGE_DIR}/${CMAKE_MATCH_2}.svg)
endforeach()

file(GLOB drawn_flags CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.svg)
foreach(drawing IN LISTS drawn_flags)
    cmake_path(GET drawing STEM name)
    quorvane_flag(${name} ${drawing})
endforeach()

quorvane_assets(flag_assets ${flag_pictures})
